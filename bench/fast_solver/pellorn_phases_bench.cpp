// A whole Pellorn run of order N, phase by phase, against OpenBLAS's cgesv
// of the same order in the same run: a cylinder of N elements with 2,000
// evaluation points around it. Each run is a child process of its own
// (this program again, with --run), so its peak resident size is its own.
// Counters: seconds of reading, assembly, factorisation, solve, evaluation
// and files; the whole run; cgesv; run / cgesv; the peak resident memory
// and the extra resident memory of the run in matrices (N^2 complex floats).
//   pellorn_phases_bench --benchmark_filter=Pellorn/4000

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench/fast_solver/lapack_solve.h"
#include "platform/files.h"
#include "solvers/regular/pellorn_computation.h"
#include "tests/solvers/common/cal_text.h"

extern char** environ;

namespace solver {
namespace {

using Clock = std::chrono::steady_clock;

enum Phase { kRead, kAssembly, kFactorisation, kSolve, kEvaluation, kFiles, kPhases };
constexpr std::array<const char*, kPhases> kPhaseNames = {
    "read_s", "assembly_s", "factorisation_s", "solve_s", "evaluation_s", "files_s"};

// Tells the phases apart by the stages the numerics report: rows scanned
// and elimination steps are the factorisation until its last step, rows
// substituted after it the solve.
class PhaseClock final : public ProgressSink {
 public:
  explicit PhaseClock(Clock::time_point start) : mark_(start) {}
  bool report(Stage stage, int percent) override {
    Phase next = phase_;
    switch (stage) {
      case Stage::assembly: next = kAssembly; break;
      case Stage::elimination:
        next = kFactorisation;
        eliminated_ = percent >= 100;
        break;
      case Stage::solve_rows: next = eliminated_ ? kSolve : kFactorisation; break;
      case Stage::zone:
      case Stage::evaluation: next = kEvaluation; break;
      default: break;
    }
    if (next != phase_) enter(next);
    return true;
  }
  void enter(Phase next) {
    const Clock::time_point now = Clock::now();
    seconds_[phase_] += std::chrono::duration<double>(now - mark_).count();
    mark_ = now;
    phase_ = next;
  }
  const std::array<double, kPhases>& seconds() const { return seconds_; }

 private:
  Phase phase_ = kRead;
  bool eliminated_ = false;
  Clock::time_point mark_;
  std::array<double, kPhases> seconds_{};
};

long resident_kb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The child: one run in `folder`, one line of figures on stdout.
int run_child(std::size_t n, const std::filesystem::path& folder) {
  const std::filesystem::path cal_path = folder / "cylinder.cal";
  std::ofstream(cal_path, std::ios::binary) << testing::cylinder_cal(n);
  const long baseline_kb = resident_kb();
  ArrayBounds bounds;
  bounds.zones = 2;
  bounds.system = static_cast<int64_t>(n) + 10;
  bounds.elements = static_cast<int64_t>(n) + 10;
  bounds.evaluation = static_cast<int64_t>(testing::kCylinderPoints) + 10;
  bounds.islands = static_cast<int64_t>(n) + 10;

  const Clock::time_point start = Clock::now();
  PhaseClock clock(start);
  PellornComputation computation;
  if (!computation.allocate(bounds)) return 1;
  const std::string cal_text = platform::read_file_bytes(cal_path);
  ListingFile listing(folder / "cylinder.LST");
  ResultFile result(folder / "cylinder.YTM");
  RunFiles files{cal_text, listing, result, clock, bounds.limits()};
  const RunOutcome outcome = computation.run(files);
  if (outcome.end != RunEnd::normal) {
    std::fprintf(stderr, "the run ended without results: %s\n", outcome.message.c_str());
    return 1;
  }
  clock.enter(kFiles);
  computation.release();
  listing.close();
  result.commit();
  clock.enter(kFiles);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  for (double s : clock.seconds()) std::printf("%.4f ", s);
  std::printf("%ld %ld\n", usage.ru_maxrss, baseline_kb);
  return 0;
}

struct ChildRun {
  std::array<double, kPhases> seconds{};
  long peak_kb = 0, baseline_kb = 0;
  bool ok = false;
};

ChildRun spawn_child(std::size_t n) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kestrow_phases_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path out = folder / "figures.txt";
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string run = "--run", order = std::to_string(n), where = folder.string();
  char* argv[] = {self.data(), run.data(), order.data(), where.data(), nullptr};
  posix_spawn_file_actions_t redirect;
  posix_spawn_file_actions_init(&redirect);
  posix_spawn_file_actions_addopen(&redirect, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ChildRun child;
  pid_t pid = 0;
  int status = 0;
  if (posix_spawn(&pid, self.c_str(), &redirect, nullptr, argv, environ) == 0 &&
      waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    std::ifstream in(out);
    for (double& s : child.seconds) in >> s;
    in >> child.peak_kb >> child.baseline_kb;
    child.ok = static_cast<bool>(in);
  }
  posix_spawn_file_actions_destroy(&redirect);
  std::filesystem::remove_all(folder);
  return child;
}

void Pellorn(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  ChildRun child;
  double lapack = 0.0;
  for (auto _ : state) {
    child = spawn_child(n);
    lapack = bench::cgesv_seconds(bench::dominant_matrix(n), n);
    double whole = 0.0;
    for (double s : child.seconds) whole += s;
    state.SetIterationTime(whole);
  }
  if (!child.ok) {
    state.SkipWithError("the Pellorn run failed");
    return;
  }
  double whole = 0.0;
  for (std::size_t p = 0; p < kPhases; ++p) {
    state.counters[kPhaseNames[p]] = child.seconds[p];
    whole += child.seconds[p];
  }
  const double matrix_kb = 8.0 * static_cast<double>(n) * static_cast<double>(n) / 1024.0;
  state.counters["run_s"] = whole;
  state.counters["cgesv_s"] = lapack;
  state.counters["run_per_cgesv"] = whole / lapack;
  state.counters["peak_MB"] = static_cast<double>(child.peak_kb) / 1024.0;
  state.counters["extra_matrices"] =
      static_cast<double>(child.peak_kb - child.baseline_kb) / matrix_kb;
}

BENCHMARK(Pellorn)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->UseManualTime()->Iterations(1)->Unit(
    benchmark::kSecond);

}  // namespace
}  // namespace solver

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--run") == 0)
    return solver::run_child(std::stoul(argv[2]), argv[3]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
