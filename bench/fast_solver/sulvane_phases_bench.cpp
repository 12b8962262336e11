// A whole Sulvane run on the bundled sample harbour, frequency by
// frequency: its plan turned into zones and a computation data file as the
// computation command writes them, with an irregular sea of 5 frequencies
// and 9 directions (the sample's period and height; Smax 10 and 45 degrees
// each side where the sample sets none). The run is a child process of its
// own (this program again, with --run), so its memory is its own.
// Printed per frequency: seconds of the division, assembly, factorisation,
// solve (all directions) and evaluation, and the peak resident memory of
// the frequency. Counters: the order, the points, each phase's seconds and
// share over the run, the whole run, its peak resident memory and the peak
// need the entry frame checks.
//   sulvane_phases_bench
//   sulvane_phases_bench --ratio=16   elements of L/16 instead of the sample's

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "bench/fast_solver/child_run.h"
#include "bench/fast_solver/phase_clock.h"
#include "bench/fast_solver/timed_run.h"
#include "computation/cal_plan.h"
#include "computation/cal_text.h"
#include "computation/plan_checks.h"
#include "computation/zone_builder.h"
#include "model/change/vorn_windoc.h"
#include "solvers/irregular/sulvane_computation.h"
#include "tests/owned_parts.h"

namespace solver {
namespace {

using bench::Clock;
using bench::kPhases;
using bench::PhaseSeconds;

constexpr int kFrequencies = 5;
constexpr int kDirections = 9;

// The sample plan with the benchmark's sea; 0 keeps the sample's division.
bool irregular_sample(CVORN_WINDoc& doc, int ratio) {
  if (!doc.OnOpenDocument(SAMPLE_HARBOUR)) return false;
  CVorn_Inf& inf = doc.m_Inf;
  inf.m_nWaveType = 1;
  inf.m_nFreqDivisions = kFrequencies;
  inf.m_nDirDivisions = kDirections;
  if (inf.m_dPeriod <= 0.0) inf.m_dPeriod = 8.0;
  if (inf.m_dWaveHeight <= 0.0) inf.m_dWaveHeight = 1.0;
  if (inf.m_dSmax <= 0.0) inf.m_dSmax = 10.0;
  if (inf.m_dSpreadRight <= 0.0) inf.m_dSpreadRight = 45.0;
  if (inf.m_dSpreadLeft <= 0.0) inf.m_dSpreadLeft = 45.0;
  if (ratio > 0) inf.m_nDivIrregular = ratio;
  return true;
}

// The bounds the entry frame sets from the argument block of this plan.
ArrayBounds bounds_of(const CalSizes& s, std::string_view cal_text) {
  ArrayBounds b{int64_t{s.zones} + 1, int64_t{s.boundPoints} + 10, int64_t{s.maxZoneBound} + 10,
                int64_t{s.maxZoneEval} + 10, int64_t{s.maxZoneIsland} + 10};
  fit_bounds_to_data(b, cal_text);
  return b;
}

std::size_t order_of(const std::string& cal_text, const ArrayBounds& bounds) {
  const CalData data = read_caldata(cal_text, bounds.limits(), WaveRecords::irregular, nullptr);
  return system_order(data.model);
}

// The child: the run, then a line "order points need_bytes", a line per
// frequency "seconds... peak_kb" and a last line of the whole run.
int run_child(int ratio, const std::filesystem::path& folder) {
  CVORN_WINDoc doc;
  if (!irregular_sample(doc, ratio)) return 1;
  const double angle = doc.m_Inf.m_dScreenAngle;
  if (check_plan_for_zones(doc) || build_zones(plan_of(doc), zones_of(doc), angle)) return 1;
  auto built = build_cal_plan(doc, doc.m_Inf, angle);
  if (!std::holds_alternative<CalPlan>(built)) return 1;
  const CalPlan& plan = std::get<CalPlan>(built);
  const std::string cal_text = cal_file_text(plan);
  const ArrayBounds bounds = bounds_of(plan.sizes, cal_text);
  int points = 0;
  for (const CalZone& z : plan.zones) points += z.meshCount() + z.centreCount();
  std::printf("%zu %d %.0f\n", order_of(cal_text, bounds), points, sulvane_peak_need(bounds));

  bench::reset_peak_resident();
  bench::PhaseClock clock(Clock::now());
  PhaseSeconds before{};
  std::vector<std::pair<PhaseSeconds, long>> frequencies;
  auto close_frequency = [&](const PhaseSeconds& now) {
    PhaseSeconds spent;
    for (std::size_t p = 0; p < kPhases; ++p) spent[p] = now[p] - before[p];
    before = now;
    frequencies.emplace_back(spent, bench::status_kb("VmHWM"));
    bench::reset_peak_resident();
  };
  clock.on_frequency = close_frequency;
  SulvaneComputation computation;
  if (!bench::timed_run(computation, bounds, cal_text, folder, "harbour", clock,
                        [&] { close_frequency(clock.seconds()); }))
    return 1;

  // The first "frequency" is the reading before the first one.
  for (const auto& [spent, peak_kb] : frequencies) {
    for (double s : spent) std::printf("%.4f ", s);
    std::printf("%ld\n", peak_kb);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  for (double s : clock.seconds()) std::printf("%.4f ", s);
  std::printf("%ld\n", usage.ru_maxrss);
  return 0;
}

struct Stretch {
  PhaseSeconds seconds{};
  long peak_kb = 0;
};

struct ChildFigures {
  std::size_t order = 0;
  int points = 0;
  double need = 0.0;
  std::vector<Stretch> stretches;  // reading, each frequency, the whole run
  bool ok = false;
};

ChildFigures spawn_child(int ratio) {
  const bench::ChildFolder folder("sulvane_phases");
  ChildFigures child;
  const auto text = bench::run_child({std::to_string(ratio), folder.path().string()},
                                     folder.path() / "figures.txt");
  if (!text) return child;
  std::istringstream in(*text);
  in >> child.order >> child.points >> child.need;
  Stretch s;
  while (true) {
    for (double& v : s.seconds) in >> v;
    if (!(in >> s.peak_kb)) break;
    child.stretches.push_back(s);
  }
  child.ok = child.stretches.size() == kFrequencies + 2;
  // The whole run's peak is the largest of its stretches: resetting the
  // peak of each frequency resets the process's too.
  for (const Stretch& each : child.stretches)
    child.stretches.back().peak_kb = std::max(child.stretches.back().peak_kb, each.peak_kb);
  return child;
}

void print_frequencies(const ChildFigures& child) {
  std::printf("Sulvane on the sample harbour: order %zu, %d points, %d frequencies x %d directions\n",
              child.order, child.points, kFrequencies, kDirections);
  std::printf("%-12s", "");
  for (const char* name : bench::kPhaseNames) std::printf(" %13s", name);
  std::printf(" %10s\n", "peak_MB");
  for (std::size_t f = 0; f < child.stretches.size(); ++f) {
    const Stretch& s = child.stretches[f];
    const std::string label = f == 0                            ? "reading"
                              : f + 1 == child.stretches.size() ? "whole run"
                                                                : "frequency " + std::to_string(f);
    std::printf("%-12s", label.c_str());
    for (double v : s.seconds) std::printf(" %12.4fs", v);
    std::printf(" %10.1f\n", static_cast<double>(s.peak_kb) / 1024.0);
  }
}

int ratio_asked = 0;

void BM_SulvaneHarbour(benchmark::State& state) {
  ChildFigures child;
  for (auto _ : state) {
    child = spawn_child(ratio_asked);
    if (child.ok) state.SetIterationTime(bench::sum_of(child.stretches.back().seconds));
  }
  if (!child.ok) {
    state.SkipWithError("the Sulvane run failed");
    return;
  }
  print_frequencies(child);
  const Stretch& whole = child.stretches.back();
  const double run = bench::sum_of(whole.seconds);
  for (std::size_t p = 0; p < kPhases; ++p) {
    const std::string name = bench::kPhaseNames[p];
    state.counters[name + "_s"] = whole.seconds[p];
    state.counters[name + "_share"] = whole.seconds[p] / run;
  }
  state.counters["order"] = static_cast<double>(child.order);
  state.counters["points"] = child.points;
  state.counters["run_s"] = run;
  state.counters["peak_MB"] = static_cast<double>(whole.peak_kb) / 1024.0;
  state.counters["need_MB"] = child.need / (1024.0 * 1024.0);
}

BENCHMARK(BM_SulvaneHarbour)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace solver

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--run") == 0)
    return solver::run_child(std::stoi(argv[2]), argv[3]);
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--ratio=", 8) == 0)
      solver::ratio_asked = std::stoi(argv[i] + 8);
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
