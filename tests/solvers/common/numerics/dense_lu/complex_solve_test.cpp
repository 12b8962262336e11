// The dense solver of the boundary-element system as the solvers' system
// takes it: the decomposition in the form the options in force name, over
// the caller's pivot vector.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <vector>

#include "solvers/common/entry_frame.h"
#include "solvers/common/numerics/dense_lu/pivot_rule.h"
#include "tests/solvers/common/numerics/dense_lu/dense_systems.h"

namespace solver::testing {
namespace {

// Runs the decomposition that decomposition_in_force returns on small complex systems and checks
// its status, solution, pivots and progress reports. Matrices come from a seeded generator, so the
// same order and seed give the same system again. factorise_and_solve overwrites the matrix with
// its factors and the right-hand side with the solution, so tests copy whatever they compare
// later. Failing systems are expected to leave the right-hand side as it was.
Dense random_matrix(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  Dense m(n);
  for (cfloat& v : m.a) v = {u(gen), u(gen)};
  return m;
}

// Records every bar value; cancels when the given bar reaches the given value.
class RecordingProgress : public ProgressSink {
 public:
  // Returning false asks the solver to cancel. The pair is recorded before that decision, so the
  // cancelling report is itself the last one in calls.
  bool report(Stage stage, int percent) override {
    const int bar = progress_bar(stage);
    calls.emplace_back(bar, percent);
    return !(bar == cancel_bar && percent >= cancel_at);
  }
  std::vector<std::pair<int, int>> calls;
  // With the default 0 only a bar numbered 0 could cancel; the bars these tests expect are 1003
  // and 1006.
  int cancel_bar = 0;
  int cancel_at = 0;
};

// The row's scale is the largest of the entries' moduli, bit for bit,
// whatever the entries: near-ties that one rounding makes equal, NaN passed
// over, infinities, moduli that overflow, subnormal parts, a zero row.
TEST(ComplexSolve, RowScaleIsTheLargestModulus) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // In the fifth row 3e19 squared is 9e38, past the float maximum of about 3.4e38, though the
  // modulus itself, about 4.2e19, fits. In the sixth the squares underflow to zero while the
  // moduli do not.
  const std::vector<std::vector<cfloat>> rows = {
      {{3.0f, 4.0f}, {0.0f, 5.0f}, {4.0f, 3.0f}},
      {{1.0f, std::nextafter(1.0f, 2.0f)}, {std::nextafter(1.0f, 2.0f), 1.0f}, {1.0f, 1.0f}},
      {{nan, 1.0f}, {2.0f, 0.5f}, {0.1f, nan}},
      {{inf, 0.0f}, {1.0f, 1.0f}},
      {{3e19f, 3e19f}, {1.0f, 0.0f}},
      {{1e-40f, 2e-40f}, {0.0f, 3e-40f}},
      {{0.0f, 0.0f}, {0.0f, -0.0f}},
  };
  for (const std::vector<cfloat>& row : rows) {
    std::vector<cfloat> entries = row;
    // The view claims a square matrix as wide as the row, but only row 0 has storage behind it, so
    // no other row may be asked for.
    const MatrixView a{entries.data(), entries.size(), entries.size()};
    float largest = 0.0f;
    // Every comparison with NaN is false, so such entries never become the largest; a zero row
    // leaves the starting 0.
    for (const cfloat v : row)
      if (pivot_rule::modulus(v) > largest) largest = pivot_rule::modulus(v);
    EXPECT_EQ(pivot_rule::row_scale(a, 0), largest) << row.size();
  }
}

TEST(ComplexSolve, OrderOneDividesAfterTheRowScan) {
  Dense a(1);
  a(0, 0) = {0.0f, 2.0f};
  std::vector<cfloat> b{{4.0f, 0.0f}};
  std::vector<std::size_t> pivot(1);
  RecordingProgress progress;
  // 4 / 2i = -2i, which is what b holds afterwards.
  const SolveResult r = decomposition_in_force(pivot).factorise_and_solve(a.view(), b, progress);
  EXPECT_EQ(r.status, kSolveOk);
  EXPECT_FALSE(r.cancelled);
  EXPECT_FLOAT_EQ(b[0].real(), 0.0f);
  EXPECT_FLOAT_EQ(b[0].imag(), -2.0f);
  ASSERT_EQ(progress.calls.size(), 1u);  // the row scan's bar only: no step, no forward pass
  EXPECT_EQ(progress.calls[0], std::make_pair(1003, 100));

  // The modulus is about 7.1e-8, not zero, and divided by its own row's scale it would be 1; the
  // error expected here therefore depends on the entry's absolute size.
  a(0, 0) = {5e-8f, 5e-8f};
  b[0] = {1.0f, 0.0f};
  EXPECT_EQ(decomposition_in_force(pivot).factorise_and_solve(a.view(), b, progress).status, kMatrixError);
  EXPECT_EQ(b[0], cfloat(1.0f, 0.0f));
}

TEST(ComplexSolve, EqualScaledPivotsChooseTheLaterRow) {
  // Rows 2 and 3 have the same scaled value in column 1 (1/2 and 2/4).
  Dense a(3);
  // Row 1 scales to 0.1/1 = 0.1, so only rows 2 and 3 tie, both at 0.5.
  const float rows[3][3] = {{0.1f, 1.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, {2.0f, 0.0f, 4.0f}};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) a(i, j) = rows[i][j];
  std::vector<cfloat> b{1.0f, 2.0f, 3.0f};
  std::vector<std::size_t> pivot(3);
  NullProgress progress;
  ASSERT_EQ(decomposition_in_force(pivot).factorise_and_solve(a.view(), b, progress).status, kSolveOk);
  // Pivot entries count rows from 0, so 2 is the third row.
  EXPECT_EQ(pivot[0], 2u);
  EXPECT_EQ(a(0, 0), cfloat(2.0f));  // row 3 moved up
  // x solves the original system: 0.1x + y = 1, x + 2y = 2, 2x + 4z = 3.
  const float x = b[0].real(), y = b[1].real(), z = b[2].real();
  // The exact solution is x = 0, y = 1, z = 0.75.
  EXPECT_NEAR(0.1f * x + y, 1.0f, 1e-5f);
  EXPECT_NEAR(x + 2.0f * y, 2.0f, 1e-5f);
  EXPECT_NEAR(2.0f * x + 4.0f * z, 3.0f, 1e-5f);
}

TEST(ComplexSolve, ZeroRowIsAMatrixErrorBeforeAnyElimination) {
  Dense a = random_matrix(4, 1);
  // Taken before row 2 is zeroed, so the comparison below leaves that row out.
  const std::vector<cfloat> original = a.a;
  for (std::size_t j = 0; j < 4; ++j) a(2, j) = 0.0f;
  std::vector<cfloat> b{1.0f, 2.0f, 3.0f, 4.0f};
  const std::vector<cfloat> b0 = b;
  std::vector<std::size_t> pivot(4);
  RecordingProgress progress;
  const SolveResult r = decomposition_in_force(pivot).factorise_and_solve(a.view(), b, progress);
  EXPECT_EQ(r.status, kMatrixError);
  EXPECT_EQ(b, b0);
  for (std::size_t i : {0u, 1u, 3u})
    for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(a(i, j), original[i * 4 + j]);
  // Each elimination step opens with a report on bar 1006, so seeing 1003 alone means that no step
  // began.
  for (const auto& call : progress.calls) EXPECT_EQ(call.first, 1003);
}

TEST(ComplexSolve, SmallScaledPivotIsAMatrixError) {
  // Three equal rows: step 1 takes row 3, and step 2 finds only zeros.
  Dense c(3);
  // Every row is (1, 0, 1), so none is zero and the row scan passes; subtracting the pivot row
  // then clears the other two completely.
  for (std::size_t i = 0; i < 3; ++i) {
    c(i, 0) = 1.0f;
    c(i, 2) = 1.0f;
  }
  std::vector<cfloat> d{1.0f, 1.0f, 1.0f};
  std::vector<std::size_t> pivot(3);
  NullProgress progress;
  EXPECT_EQ(decomposition_in_force(pivot).factorise_and_solve(c.view(), d, progress).status, kMatrixError);
  EXPECT_EQ(d, std::vector<cfloat>(3, 1.0f));
}

TEST(ComplexSolve, VanishingLastPivotIsAMatrixErrorNotADivisionByZero) {
  // A zero last column survives every elimination step untested and would
  // leave A(N, N) = 0 for the back substitution.
  Dense c = random_matrix(4, 9);
  // The other three columns stay random, so no row is zero, and each step only subtracts multiples
  // of zero from this column.
  for (std::size_t i = 0; i < 4; ++i) c(i, 3) = 0.0f;
  std::vector<cfloat> d(4, 1.0f);
  std::vector<std::size_t> pivot(4);
  NullProgress progress;
  EXPECT_EQ(decomposition_in_force(pivot).factorise_and_solve(c.view(), d, progress).status, kMatrixError);
  EXPECT_EQ(d, std::vector<cfloat>(4, 1.0f));
}

TEST(ComplexSolve, KeptFactorsSolveANewRightHandSideAsAFreshFactorisation) {
  const std::size_t n = 40;
  Dense a = random_matrix(n, 7);
  Dense fresh = a;
  std::vector<std::size_t> pivot(n), pivot2(n);
  NullProgress progress;
  std::vector<cfloat> b1(n, cfloat{1.0f, 0.0f});
  // solve takes no matrix, so it depends on what factorise_and_solve left behind and may only
  // follow a successful one.
  LuDecomposition kept = decomposition_in_force(pivot);
  ASSERT_EQ(kept.factorise_and_solve(a.view(), b1, progress).status, kSolveOk);
  std::mt19937 gen(3);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<cfloat> b2(n);
  for (cfloat& v : b2) v = {u(gen), u(gen)};
  // Copied before the solve, which overwrites b2 with its solution.
  std::vector<cfloat> again = b2;
  ASSERT_TRUE(kept.solve(b2, progress));
  ASSERT_EQ(decomposition_in_force(pivot2).factorise_and_solve(fresh.view(), again, progress).status, kSolveOk);
  // Compared exactly, without tolerance: reusing the factors must give the same bits as
  // factorising again.
  EXPECT_EQ(b2, again);
}

TEST(ComplexSolve, OwnPivotsFactoriseAndSolveAsTheCallersPivots) {
  const std::size_t n = 12;
  Dense a = random_matrix(n, 21);
  Dense c = a;
  std::vector<cfloat> b(n, cfloat{0.5f, -1.0f}), d = b;
  std::vector<std::size_t> pivot(n);
  NullProgress progress;
  // Without an argument the pivot span is empty, and the decomposition uses a vector of its own.
  ASSERT_EQ(decomposition_in_force().factorise_and_solve(a.view(), b, progress).status, kSolveOk);
  ASSERT_EQ(decomposition_in_force(pivot).factorise_and_solve(c.view(), d, progress).status, kSolveOk);
  EXPECT_EQ(b, d);
  // The factors must agree exactly too, not just the solutions.
  EXPECT_EQ(a.a, c.a);
}

TEST(ComplexSolve, SolvesARandomComplexSystemToSinglePrecision) {
  const std::size_t n = 60;
  Dense a = random_matrix(n, 11);
  const Dense original = a;
  std::vector<std::complex<double>> x(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = {std::cos(0.3 * i), std::sin(0.7 * i)};
  std::vector<cfloat> b(n);
  // The right-hand side is summed in double from a known x and rounded to float once, so nearly
  // all the error measured below comes from the solver.
  for (std::size_t i = 0; i < n; ++i) {
    std::complex<double> s = 0.0;
    for (std::size_t j = 0; j < n; ++j) s += std::complex<double>(original.a[i * n + j]) * x[j];
    b[i] = cfloat(s);
  }
  std::vector<std::size_t> pivot(n);
  NullProgress progress;
  ASSERT_EQ(decomposition_in_force(pivot).factorise_and_solve(a.view(), b, progress).status, kSolveOk);
  double worst = 0.0;
  // No part of x exceeds 1 in size, so the largest absolute error serves without scaling.
  for (std::size_t i = 0; i < n; ++i) worst = std::max(worst, std::abs(std::complex<double>(b[i]) - x[i]));
  EXPECT_LT(worst, 1e-4);
}

TEST(ComplexSolve, BarsCountRowsAndStepsAndACancelStopsWithStatusZero) {
  const std::size_t n = 5;
  Dense a = random_matrix(n, 5);
  std::vector<cfloat> b(n, 1.0f);
  std::vector<std::size_t> pivot(n);
  RecordingProgress progress;
  ASSERT_EQ(decomposition_in_force(pivot).factorise_and_solve(a.view(), b, progress).status, kSolveOk);
  // Row scan 20..100, then per step bar 1006 and the rows below it, then the
  // forward pass at 25, 50, 75, 100.
  const std::vector<std::pair<int, int>> head{{1003, 20}, {1003, 40}, {1003, 60}, {1003, 80},
                                              {1003, 100}, {1006, 25}, {1003, 40}};
  // Guards both range comparisons: with fewer reports than head holds, they would read outside
  // calls.
  ASSERT_GE(progress.calls.size(), head.size());
  EXPECT_TRUE(std::equal(head.begin(), head.end(), progress.calls.begin()));
  const std::vector<std::pair<int, int>> tail{{1003, 25}, {1003, 50}, {1003, 75}, {1003, 100}};
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), progress.calls.end() - 4));

  Dense c = random_matrix(n, 5);
  RecordingProgress cancelling;
  // Order 5 has four steps, reported as 25, 50, 75 and 100, so the cancel falls at the start of
  // the second.
  cancelling.cancel_bar = 1006;
  cancelling.cancel_at = 50;
  const SolveResult r = decomposition_in_force(pivot).factorise_and_solve(c.view(), b, cancelling);
  EXPECT_TRUE(r.cancelled);
  // A cancelled run still carries kSolveOk, so a caller must look at cancelled before using b.
  EXPECT_EQ(r.status, kSolveOk);
  EXPECT_EQ(cancelling.calls.back(), std::make_pair(1006, 50));
}

}  // namespace
}  // namespace solver::testing
