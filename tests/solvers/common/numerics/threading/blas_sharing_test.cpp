#include <gtest/gtest.h>

#include <dirent.h>

#include <atomic>
#include <thread>
#include <vector>

#include "solvers/common/numerics/boundary_elements/bem_system.h"
#include "solvers/common/numerics/threading/blas_threads.h"
#include "solvers/common/numerics/dense_lu/blocked_lu.h"
#include "tests/solvers/common/numerics/dense_lu/dense_systems.h"

namespace solver::testing {
namespace {

// Two computations of one process factorise at the same time while a third
// keeps sending OpenBLAS's threads to rest, as the assembly and the
// evaluation of a computation do: every solution is the one a lone run
// gives, bit for bit, and nothing crashes.
TEST(BlasSharing, ConcurrentComputationsGiveTheirLoneResults) {
  const SolverOptions options{SolverAlgorithm::fast, 4, 64};
  const std::size_t n = 300;
  const Dense system = shuffled_system(n, 11);
  const std::vector<cfloat> rhs = random_vector(n, 12);

  NullProgress quiet;
  Dense lone_factors = system;
  std::vector<cfloat> lone = rhs;
  std::vector<std::size_t> lone_pivot(n);
  ASSERT_EQ(blocked_complex_solve(lone_factors.view(), lone, lone_pivot, 1, quiet, options).status,
            kSolveOk);

  constexpr int kRuns = 6;
  std::vector<std::vector<cfloat>> solutions(2 * kRuns);
  auto solver_thread = [&](int first) {
    NullProgress none;
    for (int r = 0; r < kRuns; ++r) {
      Dense factors = system;
      std::vector<cfloat> x = rhs;
      std::vector<std::size_t> pivot(n);
      blocked_complex_solve(factors.view(), x, pivot, 1, none, options);
      solutions[first + r] = x;
    }
  };
  std::atomic<bool> done{false};
  std::thread releaser([&] {
    while (!done) release_blas_threads();
  });
  std::thread a(solver_thread, 0), b(solver_thread, kRuns);
  a.join();
  b.join();
  done = true;
  releaser.join();

  for (const auto& x : solutions) EXPECT_EQ(x, lone);
}

// The threads of this process.
std::size_t process_threads() {
  std::size_t count = 0;
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return 0;
  while (const dirent* e = readdir(tasks)) count += e->d_name[0] != '.' ? 1 : 0;
  closedir(tasks);
  return count;
}

// Counts the process's threads at each elimination step after the first.
class ThreadCounter : public ProgressSink {
 public:
  bool report(Stage stage, int) override {
    if (stage == Stage::elimination && ++steps > 1) most = std::max(most, process_threads());
    return true;
  }
  std::size_t steps = 0, most = 0;
};

// While the team factorises, OpenBLAS's own workers are stopped and stay
// stopped: the factorisation's single-threaded calls start none, and
// nothing polls beside the members.
TEST(BlasSharing, NoOpenBlasWorkerRunsBesideTheFactorisation) {
  const SolverOptions options{SolverAlgorithm::fast, 4, 32};
  const std::size_t n = 300;
  const Dense system = shuffled_system(n, 13);
  NullProgress quiet;
  Dense warm = system;
  std::vector<std::size_t> pivot(n);
  ASSERT_EQ(blocked_factorise(warm.view(), pivot, quiet, options).status, kSolveOk);  // the team's workers
  release_blas_threads();
  const std::size_t before = process_threads();
  ASSERT_GT(before, 0u);

  use_blas_threads(4);  // an earlier threaded call's workers, as cgesv leaves them
  Dense factors = system;
  ThreadCounter counter;
  ASSERT_EQ(blocked_factorise(factors.view(), pivot, counter, options).status, kSolveOk);
  ASSERT_GT(counter.steps, 2u);
  EXPECT_EQ(counter.most, before);
}

// A system's allocation, the first thing of a run, stops OpenBLAS's
// workers, which poll for a tenth of a second after they start (as they do
// when the library is loaded): they would share the cores with the reading
// of the data.
TEST(BlasSharing, AllocatingASystemStopsOpenBlasWorkers) {
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "OpenBLAS has no workers on one core";
  set_solver_options({SolverAlgorithm::reference, 1, 0});  // no threads of the system's own
  release_blas_threads();
  use_blas_threads(4);  // starts the workers again
  const std::size_t with_workers = process_threads();
  BemSystem system;
  ASSERT_TRUE(system.allocate(100, 100));
  EXPECT_LT(process_threads(), with_workers);
  clear_solver_options();
}

}  // namespace
}  // namespace solver::testing
