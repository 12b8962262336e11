// What a computation area of n x n nodes costs once its results exist: the
// result import (status, case and result files read, the computation data
// checked against the plan, the grid indexed, the document saved), the
// triangulation and the tracing of 20 contour levels, one after the other
// as the contour command runs them. The harbour is a computable plan with a
// pitch of 5 m: the area split into as many water areas (zones) one above
// the other as keep each within the computation data's 99,999 evaluation
// points, each with a land line on its left, a wavy coastline along the
// lowest one and a round island in the highest; its results are a linear
// field at the evaluation points of its computation data. Peak memory is
// the process's; run one size per process (--benchmark_filter=.../700) to
// read it per size. The largest area that does all three within about 10 s
// bounds the areas the drag and the conditions dialog accept.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "computation/cal_files.h"
#include "computation/cal_plan.h"
#include "computation/cal_text.h"
#include "computation/contours/contour_generation.h"
#include "computation/contours/triangulation.h"
#include "computation/contours/work_progress.h"
#include "computation/own_computation.h"
#include "computation/result_import.h"
#include "computation/zone_builder.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/line_role.h"
#include "platform/prompt.h"
#include "tests/owned_parts.h"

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

constexpr int kMaxZonePoints = 90'000;

// Builds the plan of an area of `nodes` x `nodes` nodes from (0, 0).
class BenchHarbour {
 public:
  BenchHarbour(CVORN_WINDoc& doc, int nodes) : doc_(doc), side_(kPitch * (nodes - 1)) {
    doc.OnNewDocument();
    doc.m_Inf.m_nWaveType = 0;
    doc.m_Inf.m_dWaveHeight = 1.0;
    doc.m_Inf.m_dPeriod = 6.0;
    doc.m_Inf.m_dIncidentAngle = 270.0;
    doc.m_Inf.SetTideAndGround(10.0, 0.0);
    doc.m_Inf.m_dReflect[1] = 1.0;
    doc.m_Inf.m_dReflect[2] = 1.0;
    doc.m_CalArea.SetPoint(0.0, 0.0);
    doc.m_CalArea.SetMeshPitch(kPitch);
    doc.m_CalArea.SetMeshCountX(nodes);
    doc.m_CalArea.SetMeshCountY(nodes);
    const int zones = std::max(1, static_cast<int>(std::ceil(static_cast<double>(nodes) * nodes / kMaxZonePoints)));
    Build(nodes, zones);
  }

 private:
  int Point(double x, double y) { return doc_.m_Sokuten.AddSokuten(x, y, 0, 0, ""); }
  int Line(int a, int b, int flag, int shape = 0) {
    const CPointD p = doc_.m_Sokuten.GetZokusei(a).GetPoint();
    const CPointD q = doc_.m_Sokuten.GetZokusei(b).GetPoint();
    return doc_.m_Line.Add_Line(p.x, p.y, q.x, q.y, 0, shape, flag == kDepthLine ? 0 : 1, 0.0, 0.0, flag, a, b);
  }
  // A block of the points and lines of a chain or ring.
  void Block(const std::vector<int>& points, const std::vector<int>& lines, int flag, int order, CPointD at) {
    const CPointD first = doc_.m_Sokuten.GetZokusei(points.front()).GetPoint();
    const CPointD last = doc_.m_Sokuten.GetZokusei(points.back()).GetPoint();
    doc_.m_Block.Add_Block(at.x, at.y, "", flag, order, 0.0, points.data(), lines.data(),
                           static_cast<int>(points.size()), static_cast<int>(lines.size()), first, last);
  }
  // A land chain from `points` (the land on its left), one block.
  std::vector<int> LandChain(const std::vector<int>& points) {
    std::vector<int> lines;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) lines.push_back(Line(points[k], points[k + 1], kTerrainLine));
    return lines;
  }

  void Build(int nodes, int zones) {
    const double margin = 2.0 * kPitch;
    const double left = -margin;
    const double right = side_ + margin;
    // Zone boundaries between node rows, from the sea at the top down.
    std::vector<double> y{side_ + margin};
    for (int k = 1; k < zones; ++k) y.push_back(kPitch * ((nodes - 1) - k * (nodes - 1) / zones) + 0.5 * kPitch);
    // The lowest zone ends at a wavy coastline.
    std::vector<int> coast;
    const int steps = static_cast<int>(std::ceil((right - left) / kPitch));
    for (int k = 0; k <= steps; ++k) {
      const double x = right - (right - left) * k / steps;
      coast.push_back(Point(x, 3.0 * kPitch + 2.0 * kPitch * std::sin(2.0 * std::numbers::pi * x / (side_ / 7.0))));
    }
    std::vector<int> lefts;
    std::vector<int> rights;
    for (double at : y) {
      lefts.push_back(Point(left, at));
      rights.push_back(Point(right, at));
    }
    lefts.push_back(coast.back());
    rights.push_back(coast.front());
    std::vector<int> across{Line(rights[0], lefts[0], kDepthLine, 2)};
    for (int k = 1; k < zones; ++k) across.push_back(Line(lefts[k], rights[k], kDepthLine));
    const std::vector<int> coastLines = LandChain(coast);
    Block(coast, coastLines, kTerrainBlock, 0, CPointD(side_ / 2, -margin));
    for (int k = 0; k < zones; ++k) {
      const std::vector<int> landPoints{lefts[k + 1], lefts[k]};
      const std::vector<int> land = LandChain(landPoints);
      Block(landPoints, land, kTerrainBlock, 0, CPointD(left - margin, (y[k] + (k + 1 < zones ? y[k + 1] : 0)) / 2));
      const int side = Line(rights[k], rights[k + 1], kDepthLine, 2);
      // The ring counter-clockwise from its lower left corner.
      std::vector<int> ring;
      std::vector<int> lines;
      if (k + 1 < zones) {
        ring = {lefts[k + 1], rights[k + 1]};
        lines = {across[k + 1]};
      } else {
        ring.assign(coast.rbegin(), coast.rend());
        lines.assign(coastLines.rbegin(), coastLines.rend());
      }
      ring.insert(ring.end(), {rights[k], lefts[k], ring.front()});
      lines.insert(lines.end(), {side, across[k], land[0]});
      Block(ring, lines, kWaterArea, k + 1, CPointD(side_ / 2, y[k] - kPitch));
    }
    // A round island in the highest zone.
    const double r = std::min(0.1 * side_, 0.3 * (y[0] - (zones > 1 ? y[1] : 0.0)));
    const CPointD c(0.6 * side_, y[0] - margin - 1.5 * r);
    std::vector<int> island;
    const int n = std::max(12, static_cast<int>(2.0 * std::numbers::pi * r / kPitch));
    for (int k = 0; k < n; ++k) {
      const double t = 2.0 * std::numbers::pi * k / n;
      island.push_back(Point(c.x + r * std::cos(t), c.y + r * std::sin(t)));
    }
    island.push_back(island.front());
    std::vector<int> islandLines;
    for (int k = 0; k < n; ++k) islandLines.push_back(Line(island[k], island[k + 1], kIslandLine));
    Block(island, islandLines, kIslandBlock, 0, c);
  }

  CVORN_WINDoc& doc_;
  double side_;
};

// The computation data of the plan, kept by the document as 計算 keeps
// them unless `reopened`, and results as a solver leaves them: per zone its
// mesh rows, then its element-centre rows, Kd a x + b y.
void write_computation(CVORN_WINDoc& doc, const fs::path& folder, double a, double b, bool reopened) {
  if (build_zones(plan_of(doc), zones_of(doc), 0.0)) return;
  auto built = build_cal_plan(doc, doc.m_Inf, 0.0);
  const CalPlan* plan = std::get_if<CalPlan>(&built);
  if (!plan) return;
  std::string calText = cal_file_text(*plan);
  std::string caseText = case_file_text(*plan);
  write_cal_files(doc.GetPathName(), calText, caseText);
  if (!reopened) doc.m_LaunchedComputation = launched_computation(doc, 0.0, *plan, calText, caseText);
  std::vector<CPointD> points;
  for (const CalZone& zone : plan->zones) {
    points.insert(points.end(), zone.mesh.begin(), zone.mesh.end());
    for (const auto* chains : {&zone.islands, &zone.lands}) {
      for (const DividedChain& chain : *chains) points.insert(points.end(), chain.centres.begin(), chain.centres.end());
    }
  }
  std::ofstream out(folder / "plan.YTM", std::ios::binary | std::ios::trunc);
  char line[160];
  std::snprintf(line, sizeof line, "%10zu\r\n", points.size());
  out << line;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double kd = a * points[i].x + b * points[i].y;
    std::snprintf(line, sizeof line, "%5zu %10.4f %10.4f %16.8f %16.8f %8.2f\r\n", i + 1, points[i].x, points[i].y, kd,
                  kd, 0.0);
    out << line;
  }
}

// The harbour of `nodes` x `nodes` nodes saved in a folder of its own, its
// computation data and results beside it.
class ComputedHarbour {
 public:
  ComputedHarbour(int nodes, bool reopened)
      : folder_(fs::temp_directory_path() / ("area_bound_bench_" + std::to_string(nodes))), doc_(&prompt_) {
    fs::create_directories(folder_);
    BenchHarbour harbour(doc_, nodes);
    saved_ = doc_.OnSaveDocument((folder_ / "plan.kvx").string());
    // Kd from 0 to about 1.2 over the area.
    const double side = kPitch * (nodes - 1);
    write_computation(doc_, folder_, 1.0 / side, 0.2 / side, reopened);
  }
  ~ComputedHarbour() { fs::remove_all(folder_); }
  bool Saved() const { return saved_; }
  CVORN_WINDoc& Doc() { return doc_; }
  AnswerOk& Prompt() { return prompt_; }
  void Pending() { write_text(folder_ / "plan.YNO", "YT\r\n"); }

 private:
  fs::path folder_;
  AnswerOk prompt_;
  CVORN_WINDoc doc_;
  bool saved_ = false;
};

// After 計算 in the same session.
void BM_ImportTriangulateContour(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  ComputedHarbour harbour(nodes, false);
  if (!harbour.Saved()) state.SkipWithError("not saved");
  CVORN_WINDoc& doc = harbour.Doc();
  AnswerOk& prompt = harbour.Prompt();
  // 20 levels of 0.06.
  CContPara& para = doc.m_ContPara;
  para.SetZ1(0, 0.0);
  para.SetZ2(0, 1.2);
  para.SetPitch(0, 0.06);
  NoProgress progress;
  for (auto _ : state) {
    harbour.Pending();
    if (import_result_file(doc, 0.0, prompt) != kImported) state.SkipWithError("not imported");
    if (Cal_Triangle(doc, doc.Results(), progress) != 0) state.SkipWithError("no triangles");
    if (Cal_Contour(doc, doc.m_ContGroup[0], 0, progress) != 0) state.SkipWithError("no contours");
  }
  state.counters["nodes"] = static_cast<double>(nodes) * nodes;
  state.counters["values"] = doc.m_DigitalMap.GetalCount();
  state.counters["triangles"] = doc.m_Triangles.m_nTriCount;
  state.counters["peak_MB"] = peak_megabytes();
}

// The import alone of a document reopened after 計算: its computation data
// are checked by writing them again from the plan.
void BM_ImportReopened(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  ComputedHarbour harbour(nodes, true);
  if (!harbour.Saved()) state.SkipWithError("not saved");
  for (auto _ : state) {
    harbour.Pending();
    if (import_result_file(harbour.Doc(), 0.0, harbour.Prompt()) != kImported) state.SkipWithError("not imported");
  }
  state.counters["nodes"] = static_cast<double>(nodes) * nodes;
  state.counters["values"] = harbour.Doc().m_DigitalMap.GetalCount();
}

// The sides of the areas, once each; 1414 x 1414 is the largest square
// within the bound of 2,000,000 nodes.
void area_sides(benchmark::internal::Benchmark* b) {
  for (const int side : {300, 700, 1000, 1414, 2000}) b->Arg(side);
  b->Unit(benchmark::kMillisecond)->Iterations(1);
}

}  // namespace

BENCHMARK(BM_ImportTriangulateContour)->Apply(area_sides);
BENCHMARK(BM_ImportReopened)->Apply(area_sides);
