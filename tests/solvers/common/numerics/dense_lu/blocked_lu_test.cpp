/*
 * Checks the blocked, threaded LU solver for complex systems against the plain reference
 * elimination: same pivots, same failures, and solutions that agree closely or bit for bit where
 * the arithmetic allows it. Most tests build a seeded matrix and right-hand side, hand copies to
 * the solvers, which overwrite them with factors and solution, and compare the results with each
 * other and with the untouched original. Mode 1 factorises and solves; mode -1 solves again and
 * relies on the factors and pivots an earlier mode 1 call left. The last two tests go through the
 * process's solver options, which they set and then clear.
 */
#include "solvers/common/numerics/dense_lu/blocked_lu.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <utility>
#include <vector>

#include "solvers/common/entry_frame.h"
#include "solvers/common/numerics/dense_lu/blocked_substitution.h"
#include "solvers/common/numerics/dense_lu/reference_lu.h"
#include "tests/solvers/common/numerics/dense_lu/dense_systems.h"

namespace solver::testing {
namespace {

// Two threads and the given block width. A width of 0 leaves the choice to the solver, which then
// varies it along the matrix; any other value is used as it stands.
SolverOptions fast_options(std::size_t block) {
  return {SolverAlgorithm::fast, 2, block};
}

// Every bar call; answers "cancel" on the given call of the given bar.
class BarLog : public ProgressSink {
 public:
  // The call is logged before it is answered, so a cancelled call is the last entry if the solver
  // really stops. The short circuit lets `seen` grow on calls of `cancel_bar` only.
  bool report(Stage stage, int percent) override {
    const int bar = progress_bar(stage);
    calls.emplace_back(bar, percent);
    if (bar == cancel_bar && ++seen == cancel_on) return false;
    return true;
  }
  std::size_t count(int bar) const {
    std::size_t c = 0;
    for (const auto& call : calls) c += call.first == bar ? 1 : 0;
    return c;
  }
  std::vector<std::pair<int, int>> calls;
  // With `cancel_on` at 0 nothing is cancelled, even if a bar matches, because `seen` is at least
  // 1 when the two are compared.
  int cancel_bar = 0;
  std::size_t cancel_on = 0;
  std::size_t seen = 0;
};

// Both factorisations of the same system with the same right-hand side.
struct BothSolves {
  // These start as copies of the matrix and end as its factors, since both solvers work in place.
  Dense reference_factors, fast_factors;
  // These go in as the right-hand side and come out as the solution; after a matrix error they
  // still hold the right-hand side.
  std::vector<cfloat> reference_x, fast_x;
  std::vector<std::size_t> reference_pivot, fast_pivot;
  SolveResult reference, fast;
};

BothSolves solve_both(const Dense& a, const std::vector<cfloat>& b, std::size_t block) {
  // The braces fill the members in the order they are declared, so reordering the fields of
  // BothSolves would hand a solver the wrong start values.
  BothSolves s{a, a, b, b, std::vector<std::size_t>(a.n), std::vector<std::size_t>(a.n), {}, {}};
  NullProgress quiet;
  s.reference = reference_complex_solve(s.reference_factors.view(), s.reference_x,
                                        s.reference_pivot, 1, quiet);
  s.fast = blocked_complex_solve(s.fast_factors.view(), s.fast_x, s.fast_pivot, 1, quiet,
                                 fast_options(block));
  return s;
}

struct SizeCase {
  // A `block` of 0 asks for the solver's own widths.
  std::size_t n, block;
};

class BlockedAgainstReference : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BlockedAgainstReference, SolutionsAgreeAndSolveTheSystem) {
  const auto [n, block] = GetParam();
  // The seed mixes order and block, so cases of one order get different matrices: order 300 uses
  // seed 2100 with block 0 and 2164 with block 64.
  const Dense a = shuffled_system(n, static_cast<unsigned>(n * 7 + block));
  const std::vector<cfloat> b = random_vector(n, static_cast<unsigned>(n));
  const BothSolves s = solve_both(a, b, block);
  ASSERT_EQ(s.reference.status, kSolveOk);
  ASSERT_EQ(s.fast.status, kSolveOk);
  EXPECT_FALSE(s.fast.cancelled);
  EXPECT_EQ(s.fast_pivot, s.reference_pivot);
  // The residual is held to a tighter bound than the difference below, because rounding moves the
  // solution itself by an amount that grows with the condition of the matrix.
  EXPECT_LT(relative_residual(a, s.fast_x, b), 1e-6);
  EXPECT_LT(relative_difference(s.fast_x, s.reference_x), 1e-4);
}

// The orders sit on and beside multiples of the block: with width 8, 32 is four full blocks, 31
// ends in a block of 7 and 33 in a block of a single column. Order 1 with block 4 has a block
// wider than the matrix.
INSTANTIATE_TEST_SUITE_P(
    SizesAroundTheBlock, BlockedAgainstReference,
    ::testing::Values(SizeCase{1, 4}, SizeCase{2, 1}, SizeCase{2, 4}, SizeCase{3, 2},
                      SizeCase{17, 4}, SizeCase{31, 8}, SizeCase{32, 8}, SizeCase{33, 8},
                      SizeCase{100, 16}, SizeCase{129, 32}, SizeCase{300, 0}, SizeCase{300, 64}),
    [](const auto& info) {
      // Test names must be unique within the suite, so the block belongs in the name: order 300
      // appears twice.
      return "N" + std::to_string(info.param.n) + "Block" + std::to_string(info.param.block);
    });

// The next block factorised while the rest is brought up to date, or the
// blocks strictly in turn, on teams of several sizes: the same pivots as the
// reference, a solution as close; the forward pass that goes along with the
// factorisation leaves the bits of the reference's substitution with the
// same factors.
TEST(BlockedLu, LookAheadAndBlocksInTurnAgreeWithTheReference) {
  // With blocks of 32 this gives nine full blocks and a last one of 12 columns, so the short end
  // is covered too.
  const std::size_t n = 300;
  const Dense a = shuffled_system(n, 21);
  const std::vector<cfloat> b = random_vector(n, 22);
  const BothSolves reference = solve_both(a, b, 32);
  for (const unsigned threads : {1u, 3u, 6u})
    for (const bool look_ahead : {true, false}) {
      SCOPED_TRACE(::testing::Message() << threads << " threads, look-ahead " << look_ahead);
      // A fresh copy for each run, as the solve overwrites it and the residual below needs the
      // original `a`.
      Dense factors = a;
      std::vector<cfloat> x = b;
      std::vector<std::size_t> pivot(n);
      NullProgress quiet;
      const SolverOptions options{SolverAlgorithm::fast, threads, 32, look_ahead};
      ASSERT_EQ(blocked_complex_solve(factors.view(), x, pivot, 1, quiet, options).status, kSolveOk);
      EXPECT_EQ(pivot, reference.reference_pivot);
      EXPECT_LT(relative_residual(a, x, b), 1e-6);
      EXPECT_LT(relative_difference(x, reference.reference_x), 1e-4);
      // Starts again from `b` with the finished factors, so a forward pass that ran out of order
      // alongside the factorisation would show as a difference in bits.
      std::vector<cfloat> substituted = b;
      ASSERT_TRUE(substitute_factors(factors.view(), substituted, pivot, quiet));
      EXPECT_EQ(x, substituted);
    }
}

// Many blocks on teams of up to twelve members, each taking the work after
// the blocks as it comes free: the reference's pivots, and the same bits
// in every run of a team of one size, whoever took which work.
TEST(BlockedLu, TeamsOfManyMembersGiveTheSameBitsEveryRun) {
  const std::size_t n = 1200;
  const Dense a = shuffled_system(n, 41);
  const std::vector<cfloat> b = random_vector(n, 42);
  const BothSolves reference = solve_both(a, b, 32);
  for (const unsigned threads : {2u, 5u, 12u}) {
    SCOPED_TRACE(::testing::Message() << threads << " threads");
    // Two copies of everything, one for each run with the same team size. Bits are compared
    // between these two runs only, not between teams of different sizes.
    std::vector<Dense> factors(2, a);
    std::vector<std::vector<cfloat>> x(2, b);
    for (int run = 0; run < 2; ++run) {
      std::vector<std::size_t> pivot(n);
      NullProgress quiet;
      const SolverOptions options{SolverAlgorithm::fast, threads, 32, true};
      ASSERT_EQ(blocked_complex_solve(factors[run].view(), x[run], pivot, 1, quiet, options).status, kSolveOk);
      EXPECT_EQ(pivot, reference.reference_pivot);
    }
    // Checking the first run is enough, as the second must equal it exactly two lines on.
    EXPECT_LT(relative_difference(x[0], reference.reference_x), 1e-4);
    EXPECT_TRUE(factors[0].a == factors[1].a);
    EXPECT_EQ(x[0], x[1]);
  }
}

// One blocked solve of a copy of `a`.
struct BlockedSolve {
  std::vector<cfloat> x;
  std::vector<std::size_t> pivot;
  SolveResult result;
};

BlockedSolve solve_blocked(const Dense& a, const std::vector<cfloat>& b, const SolverOptions& options) {
  // The factors are made in a local copy and dropped, so callers can use the same `a` for further
  // solves and for residuals.
  Dense factors = a;
  BlockedSolve s{b, std::vector<std::size_t>(a.n), {}};
  NullProgress quiet;
  s.result = blocked_complex_solve(factors.view(), s.x, s.pivot, 1, quiet, options);
  return s;
}

// By default the first blocks are narrow, and the blocks narrower where
// few rows are left (order 1,600: 32, 32 and 64 columns, then 96 each):
// the same pivots as blocks of one width, a solution as
// close, with and without look-ahead.
TEST(BlockedLu, BlocksNarrowingOnTheWayAgreeWithBlocksOfOneWidth) {
  const std::size_t n = 1600;
  const Dense a = shuffled_system(n, 31);
  const std::vector<cfloat> b = random_vector(n, 32);
  // The yardstick here is the fast solver itself with a fixed width: sixteen blocks of 96 columns
  // and a last one of 64.
  const BlockedSolve uniform = solve_blocked(a, b, fast_options(96));
  ASSERT_EQ(uniform.result.status, kSolveOk);
  for (const bool look_ahead : {true, false}) {
    SCOPED_TRACE(::testing::Message() << "look-ahead " << look_ahead);
    const SolverOptions options{SolverAlgorithm::fast, 4, 0, look_ahead};
    // These three guard the premise of the test. 128 is the width for the full order, but step 0
    // takes only 32; 32 + 32 + 64 columns bring the elimination to 1,472 rows left, where the
    // width is 96. If the default widths change, the test stops here rather than comparing other
    // layouts than it describes.
    ASSERT_EQ(factorisation_block(options, n), 128u);
    ASSERT_EQ(factorisation_block(options, n - 128), 96u);
    ASSERT_EQ(factorisation_block_at(options, 0, n), 32u);
    const BlockedSolve narrowing = solve_blocked(a, b, options);
    ASSERT_EQ(narrowing.result.status, kSolveOk);
    EXPECT_EQ(narrowing.pivot, uniform.pivot);
    EXPECT_LT(relative_residual(a, narrowing.x, b), 1e-6);
    EXPECT_LT(relative_difference(narrowing.x, uniform.x), 1e-4);
  }
}

// Sylvester's Hadamard matrix with unit phases on rows and columns: every
// pivot search meets exact ties, and all arithmetic stays exact.
Dense tied_system(std::size_t n) {
  // Multiplying by one of these only swaps or negates real and imaginary parts, so it neither
  // rounds nor changes the modulus.
  const cfloat phases[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  Dense m(n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      // The sign is the parity of the bits that i and j share: i = 3, j = 1 share one bit and give
      // -1, while i = j = 3 share two and give +1. Rows are orthogonal only if n is a power of
      // two, which the callers must keep to.
      const float sign = (std::popcount(i & j) % 2 == 0) ? 1.0f : -1.0f;
      m(i, j) = sign * phases[(i * 3) % 4] * phases[(j * 5 + 1) % 4];
    }
  return m;
}

TEST(BlockedLu, ExactTiesChooseTheSameLaterRowsAsTheReference) {
  // Powers of two, as the Hadamard construction requires, each a multiple of its block.
  for (const SizeCase c : {SizeCase{16, 4}, SizeCase{32, 8}, SizeCase{64, 16}}) {
    SCOPED_TRACE(c.n);
    const Dense a = tied_system(c.n);
    const BothSolves s = solve_both(a, random_vector(c.n, 3), c.block);
    ASSERT_EQ(s.reference.status, kSolveOk);
    ASSERT_EQ(s.fast.status, kSolveOk);
    EXPECT_EQ(s.reference_pivot[0], c.n - 1);  // all tie: the last row wins
    EXPECT_EQ(s.fast_pivot, s.reference_pivot);
    EXPECT_EQ(s.fast_factors.a, s.reference_factors.a);  // exact arithmetic: same factors
    // A tighter bound than the 1e-4 used elsewhere, as the factors on both sides are identical.
    EXPECT_LT(relative_difference(s.fast_x, s.reference_x), 1e-6);
  }
}

TEST(BlockedLu, TheFirstBlockIsTheSequentialEliminationBitForBit) {
  // Five blocks of 8 and one column more. Only columns 0 to 7 are compared, because later blocks
  // receive their updates in another grouping, which may round differently.
  const std::size_t n = 41, block = 8;
  const BothSolves s = solve_both(shuffled_system(n, 12), random_vector(n, 1), block);
  ASSERT_EQ(s.fast.status, kSolveOk);
  EXPECT_EQ(s.fast_pivot, s.reference_pivot);
  // Column by column inside a block: same pivots, multipliers and updates.
  std::size_t different = 0;
  // All rows count, so both the upper part and the multipliers below the diagonal are covered.
  // Counting the differences gives one failure message instead of up to 328.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < block; ++j)
      different += s.fast_factors(i, j) != s.reference_factors(i, j) ? 1 : 0;
  EXPECT_EQ(different, 0u);
}

struct ErrorCase {
  const char* name;
  std::size_t zero_column;  // or n for none
  std::size_t zero_row;     // or n for none
  // Just one of the two is set: an empty row is reported by its row, a column without a pivot by
  // its elimination step, and the other stays kNoFailure.
  std::size_t failed_row, failed_step;
};

TEST(BlockedLu, MatrixErrorsAreFoundAtTheSameRowOrStep) {
  const std::size_t n = 40;
  // With blocks of 8, column 13 lies in the second block (8 to 15), 16 opens the third, and 39 is
  // the last step of all.
  const ErrorCase cases[] = {
      {"column inside the second block", 13, n, kNoFailure, 13},
      {"first column of a block", 16, n, kNoFailure, 16},
      {"last column", n - 1, n, kNoFailure, n - 1},
      {"zero row", n, 21, 21, kNoFailure},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    Dense a = shuffled_system(n, 11);
    for (std::size_t i = 0; i < n; ++i) {
      // A value of n fails this test for every row, which is how a case switches off the column or
      // the row.
      if (c.zero_column < n) a(i, c.zero_column) = {};
      if (c.zero_row < n) a(c.zero_row, i) = {};
    }
    const std::vector<cfloat> b = random_vector(n, 5);
    const BothSolves s = solve_both(a, b, 8);
    EXPECT_EQ(s.reference.status, kMatrixError);
    EXPECT_EQ(s.fast.status, kMatrixError);
    EXPECT_EQ(s.reference.failed_row, c.failed_row);
    EXPECT_EQ(s.reference.failed_step, c.failed_step);
    EXPECT_EQ(s.fast.failed_row, c.failed_row);
    EXPECT_EQ(s.fast.failed_step, c.failed_step);
    // The pivots must agree after a failure too, so both solvers have to leave the same record of
    // the steps they took.
    EXPECT_EQ(s.fast_pivot, s.reference_pivot);
    // Although the forward pass can run along with the factorisation, a failed solve must leave
    // the caller's right-hand side as it was.
    EXPECT_EQ(s.fast_x, b);  // untouched
  }
}

// A column of nothing but NaN leaves no value that compares: the step keeps
// its own row and fails, as in the reference, in whichever block it lies.
TEST(BlockedLu, AColumnWithoutComparableValuesFailsAtItsStep) {
  const std::size_t n = 40;
  // Column 3 fails inside the first block; column 21 lies in the third, so it has been through the
  // updates of earlier blocks before its pivot search.
  for (const std::size_t column : {std::size_t{3}, std::size_t{21}}) {
    SCOPED_TRACE(column);
    Dense a = shuffled_system(n, 13);
    for (std::size_t i = 0; i < n; ++i) a(i, column) = {std::nanf(""), std::nanf("")};
    const BothSolves s = solve_both(a, random_vector(n, 6), 8);
    EXPECT_EQ(s.reference.status, kMatrixError);
    EXPECT_EQ(s.fast.status, kMatrixError);
    EXPECT_EQ(s.reference.failed_step, column);
    EXPECT_EQ(s.fast.failed_step, column);
    EXPECT_EQ(s.fast_pivot, s.reference_pivot);
  }
}

TEST(BlockedLu, LaterRightHandSidesReuseTheFactors) {
  const std::size_t n = 70;
  const Dense a = shuffled_system(n, 2);
  Dense kept = a;
  std::vector<std::size_t> pivot(n);
  NullProgress quiet;
  std::vector<cfloat> first = random_vector(n, 1);
  ASSERT_EQ(blocked_complex_solve(kept.view(), first, pivot, 1, quiet, fast_options(16)).status,
            kSolveOk);
  const std::vector<cfloat> b = random_vector(n, 9);
  std::vector<cfloat> again = b;
  // The -1 skips the factorisation, so `kept` and `pivot` must be the ones the first call filled;
  // passing `a` here would solve with a matrix that is not factorised.
  ASSERT_EQ(blocked_complex_solve(kept.view(), again, pivot, -1, quiet, fast_options(16)).status,
            kSolveOk);

  const BothSolves fresh = solve_both(a, b, 16);
  EXPECT_EQ(again, fresh.fast_x);  // same factors, same substitution
  EXPECT_LT(relative_difference(again, fresh.reference_x), 1e-4);
}

TEST(BlockedLu, BlockedSubstitutionIsTheReferenceBitForBit) {
  for (const SizeCase c : {SizeCase{70, 16}, SizeCase{257, 32}}) {
    const Dense a = shuffled_system(c.n, 6);
    Dense factors = a;
    std::vector<std::size_t> pivot(c.n);
    NullProgress quiet;
    std::vector<cfloat> x = random_vector(c.n, 2);
    ASSERT_EQ(blocked_complex_solve(factors.view(), x, pivot, 1, quiet, fast_options(c.block)).status,
              kSolveOk);
    // Both substitutions run on the same factors, those of the fast solver, so a difference can
    // come only from the substitution.
    std::vector<cfloat> blocked = random_vector(c.n, 4), reference = blocked;
    ASSERT_FALSE(blocked_complex_solve(factors.view(), blocked, pivot, -1, quiet,
                                       fast_options(c.block)).cancelled);
    ASSERT_FALSE(reference_complex_solve(factors.view(), reference, pivot, -1, quiet).cancelled);
    EXPECT_EQ(blocked, reference);
  }
}

// Right-hand sides side by side: each one's values are its own solve's,
// for counts around the vectors of four and the passes of sixteen, over
// one block and over several.
TEST(BlockedLu, RightHandSidesSideBySideAreEachAloneBitForBit) {
  for (const SizeCase c : {SizeCase{1, 16}, SizeCase{40, 16}, SizeCase{257, 32}}) {
    const Dense a = shuffled_system(c.n, 7);
    Dense factors = a;
    std::vector<std::size_t> pivot(c.n);
    NullProgress quiet;
    std::vector<cfloat> x = random_vector(c.n, 2);
    ASSERT_EQ(blocked_complex_solve(factors.view(), x, pivot, 1, quiet, fast_options(c.block)).status, kSolveOk);
    // Each count leaves a remainder: 2 is less than one vector, 5 and 9 are one and two vectors
    // plus one side, and 17 is one full pass plus one.
    for (const std::size_t sides : {std::size_t{2}, std::size_t{5}, std::size_t{9}, std::size_t{17}}) {
      SCOPED_TRACE(::testing::Message() << "n " << c.n << ", " << sides << " sides");
      std::vector<cfloat> together(c.n * sides);
      std::vector<std::vector<cfloat>> alone;
      for (std::size_t r = 0; r < sides; ++r) {
        alone.push_back(random_vector(c.n, static_cast<unsigned>(10 + r)));
        // Values of one unknown lie next to each other, side by side: with 5 sides, unknown 2 of
        // side 3 is at 2 * 5 + 3 = 13. The copy must come before the solve below, which overwrites
        // `alone[r]`.
        for (std::size_t k = 0; k < c.n; ++k) together[k * sides + r] = alone[r][k];
        ASSERT_TRUE(substitute_factors(factors.view(), alone[r], pivot, quiet));
      }
      ASSERT_TRUE(substitute_sides_by_blocks(factors.view(), together, sides, pivot, quiet, fast_options(c.block)));
      std::size_t different = 0;
      for (std::size_t r = 0; r < sides; ++r)
        for (std::size_t k = 0; k < c.n; ++k) different += together[k * sides + r] != alone[r][k] ? 1 : 0;
      EXPECT_EQ(different, 0u);
    }
  }
  std::vector<cfloat> none;
  std::vector<std::size_t> no_pivot;
  NullProgress quiet;
  // A system of no order has nothing to solve.
  EXPECT_TRUE(substitute_sides_by_blocks(MatrixView{}, none, 3, no_pivot, quiet, fast_options(16)));
}

TEST(BlockedLu, StepBarComesBeforeEachBlockAndACancelStopsThere) {
  const std::size_t n = 64;
  const Dense a = shuffled_system(n, 4);
  {
    Dense m = a;
    std::vector<cfloat> b = random_vector(n, 1);
    std::vector<std::size_t> pivot(n);
    BarLog log;
    ASSERT_EQ(blocked_complex_solve(m.view(), b, pivot, 1, log, fast_options(8)).status, kSolveOk);
    std::vector<std::pair<int, int>> steps;
    for (const auto& call : log.calls)
      if (call.first == 1006) steps.push_back(call);
    // The division drops the fraction: the block at k0 = 16 gives 1700 / 63 = 26, the last one at
    // k0 = 56 gives 5700 / 63 = 90.
    const std::vector<std::pair<int, int>> expected{{1006, 1},  {1006, 14}, {1006, 26},
                                                    {1006, 39}, {1006, 52}, {1006, 65},
                                                    {1006, 77}, {1006, 90}, {1006, 100}};
    // 100 (k0 + 1) / (N - 1) at each block's first step, 100 at the end.
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(log.calls.back(), std::make_pair(1003, 100));  // forward pass ends the bars
  }
  Dense m = a;
  std::vector<cfloat> b = random_vector(n, 1);
  std::vector<std::size_t> pivot(n);
  BarLog log;
  log.cancel_bar = 1006;
  // The third call of this bar is the one before the block at k0 = 16, hence the 26 percent
  // expected below.
  log.cancel_on = 3;
  const SolveResult r = blocked_complex_solve(m.view(), b, pivot, 1, log, fast_options(8));
  EXPECT_TRUE(r.cancelled);
  // A cancel is not an error: the status stays kSolveOk, so a caller has to look at `cancelled`
  // before using the solution.
  EXPECT_EQ(r.status, kSolveOk);
  EXPECT_EQ(log.count(1006), 3u);
  EXPECT_EQ(log.calls.back(), std::make_pair(1006, 26));  // nothing after the cancel
}

TEST(BlockedLu, TheDecompositionTakesTheFormTheOptionsName) {
  const std::size_t n = kDefaultBlock + 20;
  const Dense a = shuffled_system(n, 8);
  const std::vector<cfloat> b = random_vector(n, 8);
  // Block 0 and two threads, the same settings as the options set below, so that equal bits can be
  // expected.
  const BothSolves s = solve_both(a, b, 0);
  for (const auto& [algorithm, expected] :
       {std::pair{SolverAlgorithm::reference, &s.reference_x},
        std::pair{SolverAlgorithm::fast, &s.fast_x}}) {
    set_solver_options({algorithm, 2, 0});
    Dense m = a;
    std::vector<cfloat> x = b;
    NullProgress quiet;
    ASSERT_EQ(decomposition_in_force().factorise_and_solve(m.view(), x, quiet).status, kSolveOk);
    EXPECT_EQ(x, *expected);
  }
  // The options outlive the test body, so they are cleared to keep them from reaching later tests.
  clear_solver_options();
}

TEST(BlockedLu, FactorisingAndSolvingApartIsFactorisingAndSolvingAtOnceBitForBit) {
  const std::size_t n = kDefaultBlock + 20;
  const Dense a = shuffled_system(n, 5);
  const std::vector<cfloat> b1 = random_vector(n, 3), b2 = random_vector(n, 7);
  for (const SolverAlgorithm algorithm : {SolverAlgorithm::reference, SolverAlgorithm::fast}) {
    set_solver_options({algorithm, 2, 0});
    NullProgress quiet;
    Dense together = a, apart = a;
    std::vector<std::size_t> together_pivot(n), apart_pivot(n);
    std::vector<cfloat> x1 = b1, x2 = b2, y1 = b1, y2 = b2;
    // The decomposition writes its pivots into the vector passed in, which lets the two ways be
    // compared afterwards.
    LuDecomposition at_once = decomposition_in_force(together_pivot);
    ASSERT_EQ(at_once.factorise_and_solve(together.view(), x1, quiet).status, kSolveOk);
    // No matrix is passed: `solve` uses the factors left by the call before it, so it must come
    // after a factorisation.
    ASSERT_TRUE(at_once.solve(x2, quiet));
    LuDecomposition in_steps = decomposition_in_force(apart_pivot);
    ASSERT_EQ(in_steps.factorise(apart.view(), quiet).status, kSolveOk);
    // Here the forward pass runs after the factorisation is complete, whereas `x1` was solved in
    // the same call as the factorisation; both must give the same bits.
    ASSERT_TRUE(in_steps.solve(y1, quiet));
    ASSERT_TRUE(in_steps.solve(y2, quiet));
    EXPECT_EQ(apart.a, together.a);
    EXPECT_EQ(apart_pivot, together_pivot);
    EXPECT_EQ(y1, x1);
    EXPECT_EQ(y2, x2);
  }
  // Order zero is valid input: there is nothing to factorise or solve, and both steps report
  // success.
  Dense empty(0);
  std::vector<std::size_t> no_pivot;
  std::vector<cfloat> no_b;
  NullProgress quiet;
  LuDecomposition nothing = decomposition_in_force(no_pivot);
  EXPECT_EQ(nothing.factorise(empty.view(), quiet).status, kSolveOk);
  EXPECT_TRUE(nothing.solve(no_b, quiet));
  clear_solver_options();
}

}  // namespace
}  // namespace solver::testing
