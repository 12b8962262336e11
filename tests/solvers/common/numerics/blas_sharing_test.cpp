#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "solvers/common/numerics/blas_threads.h"
#include "solvers/common/numerics/blocked_lu.h"
#include "tests/solvers/common/numerics/dense_systems.h"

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

}  // namespace
}  // namespace solver::testing
