// The DXF import of large drawings, as the command runs it from the file
// (in metres) into a new plan: 2,000,000 LINE entities of a 50 x 50 grid
// of 1 m lines (the lines given over and over), one POLYLINE of 3,000,000
// vertices, and 1,000,000 POLYLINEs of two vertices without a SEQEND. The
// last two hold more points than the plan can take: the import is refused
// when the point table is full. Each reports the file's size and the
// import's peak memory above what the process held before it, also as a
// multiple of the file's size. Run one drawing per process
// (--benchmark_filter=.../0) for a peak of its own.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench/fast_solver/child_run.h"
#include "editing/imports/dxf_import.h"
#include "editing/imports/import_dialog_models.h"
#include "model/change/vorn_windoc.h"
#include "platform/dialog_model.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/prompt.h"
#include "tests/editing/imports/dxf_drawings.h"

namespace {

namespace fs = std::filesystem;
using solver::bench::reset_peak_resident;
using solver::bench::resident_kb;
using solver::bench::status_kb;

class AnswerOk final : public platform::Prompt {
 public:
  platform::Answer ask(const std::string&, const std::string&, platform::Buttons, platform::Icon) override {
    return platform::Answer::Ok;
  }
};

std::string drawing(int kind) {
  switch (kind) {
    case 0: return grid_lines_dxf(50, 2000000);
    case 1: return long_polyline_dxf(3000000);
    default: return open_polylines_dxf(1000000);
  }
}

// The drawing written to a file of its own, removed with it.
class DrawingFile {
 public:
  explicit DrawingFile(int kind)
      : path_(fs::temp_directory_path() / ("dxf_import_bench_" + std::to_string(getpid()) + ".dxf")) {
    const std::string text = drawing(kind);
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << text;
  }
  ~DrawingFile() {
    std::error_code ec;
    fs::remove(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void BM_DxfImport(benchmark::State& state) {
  const DrawingFile file(static_cast<int>(state.range(0)));
  const double fileMb = static_cast<double>(fs::file_size(file.path())) / (1024.0 * 1024.0);
  platform::ScriptedDialogs dialogs;
  dialogs.answer<CData_tani>([](CData_tani& dialog) {
    platform::DialogDriver driver(dialog);
    driver.click(ChoiceDialog::kIdSecond);
    return driver.ok();
  });
  double peakMb = 0.0;
  int points = 0;
  for (auto _ : state) {
    state.PauseTiming();
    AnswerOk prompt;
    auto doc = std::make_unique<CVORN_WINDoc>(&prompt);
    doc->OnNewDocument();
    malloc_trim(0);
    const long before = resident_kb();
    reset_peak_resident();
    state.ResumeTiming();
    const ImportResult result = import_dxf_file(*doc, file.path().string(), prompt, dialogs);
    state.PauseTiming();
    peakMb = static_cast<double>(status_kb("VmHWM") - before) / 1024.0;
    points = result.applied() ? doc->m_Sokuten.CountInUse() : -1;
    doc.reset();
    state.ResumeTiming();
  }
  state.counters["file_MB"] = fileMb;
  state.counters["peak_MB"] = peakMb;
  state.counters["peak_per_file"] = peakMb / fileMb;
  // -1: refused (the point table was full).
  state.counters["points"] = points;
}

}  // namespace

BENCHMARK(BM_DxfImport)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);
