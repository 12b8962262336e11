// A whole Pellorn run of order N, phase by phase, against OpenBLAS's cgesv
// of the same order in the same run: a cylinder of N elements with 2,000
// evaluation points around it, for N = 1,000, 2,000 and 4,000; 8,000 when
// asked for (--large, or a filter that names 8000); 16,000 (2 GB a matrix,
// for a machine of 24 GB) only when a filter names it. The best of three
// runs, and then of three cgesv calls. Each run is a child
// process of its own (this program again, with --run), so its peak resident
// size is its own.
// Counters: seconds of reading, assembly, factorisation, solve, evaluation
// and files, and each one's share of the whole run; the whole run; cgesv;
// run / cgesv; the peak resident memory, the peak need the entry frame
// checks, the extra resident memory of the run in matrices (N^2
// complex floats), and the largest |Kd - series| over the points.
//   pellorn_phases_bench                                  1,000 to 4,000
//   pellorn_phases_bench --benchmark_filter=Pellorn/8000  8,000 alone
//   pellorn_phases_bench --large                          1,000 to 8,000
//   pellorn_phases_bench --benchmark_filter=Pellorn/16000 16,000 alone

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/fast_solver/child_run.h"
#include "bench/fast_solver/lapack_solve.h"
#include "bench/fast_solver/phase_clock.h"
#include "bench/fast_solver/timed_run.h"
#include "platform/files.h"
#include "solvers/common/numerics/boundary_elements/numeric_functions.h"
#include "solvers/regular/pellorn_computation.h"
#include "tests/solvers/common/cal_text.h"
#include "tests/solvers/common/cylinder_series.h"

namespace solver {
namespace {

using bench::Clock;
using bench::kPhases;

ArrayBounds cylinder_bounds(std::size_t n) {
  ArrayBounds bounds;
  bounds.zones = 2;
  bounds.system = static_cast<int64_t>(n) + 10;
  bounds.elements = static_cast<int64_t>(n) + 10;
  bounds.evaluation = static_cast<int64_t>(testing::kCylinderPoints) + 10;
  bounds.islands = static_cast<int64_t>(n) + 10;
  return bounds;
}

// The largest |Kd - series| over the points of the result file `path`
// (columns: number, x, y, Kd, ...), for the cylinder of order n.
double kd_error_against_series(const std::filesystem::path& path, std::size_t n) {
  const double radius = static_cast<double>(n) / (2.0 * std::numbers::pi);
  const double k = 2.0 * std::numbers::pi /
                   WAVELENGTH(static_cast<float>(testing::kCylinderPeriod),
                              static_cast<float>(testing::kCylinderDepth), kPi, 9.8f);
  const testing::CylinderSeries series(k, radius);
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::getline(in, line);  // the point count
  double worst = 0.0;
  while (std::getline(in, line)) {
    if (line.size() < 40) continue;
    const double x = std::stod(line.substr(6, 8)), y = std::stod(line.substr(15, 8));
    worst = std::max(worst, std::fabs(std::stod(line.substr(24, 16)) - series.kd(x, y)));
  }
  return worst;
}

// The child: one run in `folder`, one line of figures on stdout.
int run_child(std::size_t n, const std::filesystem::path& folder) {
  const std::filesystem::path cal_path = folder / "cylinder.cal";
  std::ofstream(cal_path, std::ios::binary) << testing::cylinder_cal(n);
  const long baseline_kb = bench::resident_kb();
  const ArrayBounds bounds = cylinder_bounds(n);

  bench::PhaseClock clock(Clock::now());
  PellornComputation computation;
  const std::string cal_text = platform::read_file_bytes(cal_path);
  if (!bench::timed_run(computation, bounds, cal_text, folder, "cylinder", clock)) return 1;

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  for (double s : clock.seconds()) std::printf("%.4f ", s);
  std::printf("%ld %ld %.6f\n", usage.ru_maxrss, baseline_kb,
              kd_error_against_series(folder / "cylinder.YTM", n));
  return 0;
}

struct ChildFigures {
  bench::PhaseSeconds seconds{};
  long peak_kb = 0, baseline_kb = 0;
  double kd_error = 0.0;
  bool ok = false;
};

// Runs of each order, and cgesv of each, of which the best counts.
constexpr int kRounds = 3;

ChildFigures spawn_child(std::size_t n) {
  const bench::ChildFolder folder("pellorn_phases");
  ChildFigures child;
  const auto text = bench::run_child({std::to_string(n), folder.path().string()},
                                     folder.path() / "figures.txt");
  if (!text) return child;
  std::istringstream in(*text);
  for (double& s : child.seconds) in >> s;
  in >> child.peak_kb >> child.baseline_kb >> child.kd_error;
  child.ok = static_cast<bool>(in);
  return child;
}

void BM_Pellorn(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  ChildFigures child;
  double lapack = 1e30;
  for (auto _ : state) {
    // The best of three of each. The runs come first: a child started by
    // a parent that holds memory (OpenBLAS's buffers after cgesv) counts
    // it in its peak.
    for (int round = 0; round < kRounds; ++round) {
      const ChildFigures next = spawn_child(n);
      if (!next.ok) {
        child = next;
        break;
      }
      if (!child.ok || bench::sum_of(next.seconds) < bench::sum_of(child.seconds)) child = next;
    }
    const std::vector<bench::cfloat> matrix = bench::dominant_matrix(n);
    for (int round = 0; round < kRounds; ++round) lapack = std::min(lapack, bench::cgesv_seconds(matrix, n));
    state.SetIterationTime(bench::sum_of(child.seconds));
  }
  if (!child.ok) {
    state.SkipWithError("the Pellorn run failed");
    return;
  }
  const double whole = bench::sum_of(child.seconds);
  for (std::size_t p = 0; p < kPhases; ++p) {
    const std::string name = bench::kPhaseNames[p];
    state.counters[name + "_s"] = child.seconds[p];
    state.counters[name + "_share"] = child.seconds[p] / whole;
  }
  const double matrix_kb = 8.0 * static_cast<double>(n) * static_cast<double>(n) / 1024.0;
  state.counters["run_s"] = whole;
  state.counters["cgesv_s"] = lapack;
  state.counters["run_per_cgesv"] = whole / lapack;
  state.counters["peak_MB"] = static_cast<double>(child.peak_kb) / 1024.0;
  state.counters["need_MB"] = pellorn_peak_need(cylinder_bounds(n)) / (1024.0 * 1024.0);
  state.counters["kd_error"] = child.kd_error;
  state.counters["extra_matrices"] =
      static_cast<double>(child.peak_kb - child.baseline_kb) / matrix_kb;
}

// Whether the command line asks for the order `order` by --large (8,000)
// or by a filter that names it.
bool order_asked(int argc, char** argv, std::string_view order, bool by_large) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (by_large && a == "--large") return true;
    if (a.rfind("--benchmark_filter=", 0) == 0 && a.find(order) != std::string_view::npos) return true;
  }
  return false;
}

void register_orders(int argc, char** argv) {
  auto* b = benchmark::RegisterBenchmark("BM_Pellorn", BM_Pellorn);
  b->Arg(1000)->Arg(2000)->Arg(4000);
  if (order_asked(argc, argv, "8000", true)) b->Arg(8000);
  if (order_asked(argc, argv, "16000", false)) b->Arg(16000);
  b->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace
}  // namespace solver

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--run") == 0)
    return solver::run_child(std::stoul(argv[2]), argv[3]);
  solver::register_orders(argc, argv);
  int kept = 1;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--large") != 0) argv[kept++] = argv[i];
  argc = kept;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
