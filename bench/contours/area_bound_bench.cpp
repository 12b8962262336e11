// What a computation area of n x n nodes costs once its results exist: the
// result import (status, case and result files read, the grid indexed, the
// document saved), the triangulation and the tracing of 20 contour levels,
// one after the other as the contour command runs them. The harbour has a
// wavy coastline and a round island, a pitch of 5 m and element centres
// along its boundaries. Peak memory is the process's; run one size per
// process (--benchmark_filter=.../700) to read it per size. The largest
// area that does all three within about 10 s bounds the areas the drag and
// the conditions dialog accept.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "computation/contours/contour_generation.h"
#include "computation/contours/triangulation.h"
#include "computation/contours/work_progress.h"
#include "computation/result_import.h"
#include "platform/prompt.h"
#include "tests/computation/contours/harbour_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPitch = 5.0;

class AnswerOk final : public platform::Prompt {
 public:
  platform::Answer ask(const std::string&, const std::string&, platform::Buttons, platform::Icon) override {
    return platform::Answer::Ok;
  }
};

double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void write_text(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The harbour's values as a solver leaves them: one zone, its mesh rows
// and then its element-centre rows.
void write_result_files(const CDigitalMap& map, const fs::path& folder) {
  const int mesh = map.GetmsCount();
  const int all = map.GetalCount();
  write_text(folder / "plan.ctd", "\"bench\"\r\n#2\r\n1,1,1," + std::to_string(all) + ",0\r\n0\r\n1\r\n" +
                                      std::to_string(mesh) + "," + std::to_string(all - mesh) + "\r\n");
  std::ofstream out(folder / "plan.YTM", std::ios::binary | std::ios::trunc);
  char line[160];
  std::snprintf(line, sizeof line, "%10d\r\n", all);
  out << line;
  for (int i = 0; i < all; ++i) {
    const CCalValue& v = map.GetValue(i);
    const double kd = v.GetKD();
    std::snprintf(line, sizeof line, "%5d %10.4f %10.4f %16.8f %16.8f %8.2f\r\n", i + 1, v.GetPoint().x,
                  v.GetPoint().y, kd, kd, 0.0);
    out << line;
  }
}

void BM_ImportTriangulateContour(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  const double side = kPitch * (nodes - 1);
  // Kd from 0 to about 1.2 over the area: 20 levels of 0.06.
  Harbour h = make_harbour(HarbourSpec{nodes, side, true, true, 1.0 / side, 0.2 / side});
  CVORN_WINDoc& doc = *h.doc;
  const fs::path folder = fs::temp_directory_path() / ("area_bound_bench_" + std::to_string(nodes));
  fs::create_directories(folder);
  write_result_files(doc.m_DigitalMap, folder);
  doc.SetPathName((folder / "plan.kvx").string());
  doc.m_Inf.m_nWaveType = 0;
  doc.m_Inf.m_dWaveLength = kPitch * doc.m_Inf.m_nDivRegular / 0.96;
  CContPara& para = doc.m_ContPara;
  para.SetZ1(0, 0.0);
  para.SetZ2(0, 1.2);
  para.SetPitch(0, 0.06);
  AnswerOk prompt;
  NoProgress progress;
  for (auto _ : state) {
    write_text(folder / "plan.YNO", "YT\r\n");
    if (import_result_file(doc, 0.0, prompt) != kImported) state.SkipWithError("not imported");
    if (Cal_Triangle(doc, progress) != 0) state.SkipWithError("no triangles");
    if (Cal_Contour(doc, 0, progress) != 0) state.SkipWithError("no contours");
  }
  state.counters["nodes"] = static_cast<double>(nodes) * nodes;
  state.counters["values"] = doc.m_DigitalMap.GetalCount();
  state.counters["triangles"] = doc.m_Triangles.m_nTriCount;
  state.counters["peak_MB"] = peak_megabytes();
  fs::remove_all(folder);
}

}  // namespace

// 1414 x 1414 is the largest square within the bound of 2,000,000 nodes.
BENCHMARK(BM_ImportTriangulateContour)
    ->Arg(300)
    ->Arg(700)
    ->Arg(1000)
    ->Arg(1414)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
