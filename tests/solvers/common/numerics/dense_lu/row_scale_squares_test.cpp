// The rows' scales taken from their pieces as they are written on several
// threads: the row scan's values, NaN passed over and infinity kept.

#include "solvers/common/numerics/dense_lu/row_scale_squares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "solvers/common/numerics/dense_lu/pivot_rule.h"
#include "tests/solvers/common/numerics/dense_lu/dense_systems.h"

namespace solver::testing {
namespace {

TEST(RowScaleSquares, PiecesOnSeveralThreadsGiveTheRowScansScales) {
  const std::size_t n = 90;
  Dense a = shuffled_system(n, 5);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) a(i, j) *= std::ldexp(1.0f, static_cast<int>((i * 5 + j * 11) % 17) - 8);
  a(3, 40) = {std::nanf(""), 0.0f};
  a(4, 0) = {0.0f, std::numeric_limits<float>::infinity()};
  for (std::size_t j = 0; j < n; ++j) a(7, j) = {};  // a row of zeros
  for (std::size_t j = 0; j < n; ++j) a(8, j) = {std::nanf(""), 1.0f};

  RowScaleSquares squares;
  squares.reset(n);
  squares.take(0, &a(0, 0), n);  // an earlier assembly's, cleared by the reset
  squares.reset(n);
  // Pieces of 13 columns, each piece's rows on one of four threads.
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (std::size_t j0 = 0; j0 < n; j0 += 13)
        for (std::size_t i = (j0 / 13 + t) % 4; i < n; i += 4) squares.take(i, &a(i, j0), std::min<std::size_t>(13, n - j0));
    });
  for (std::thread& t : threads) t.join();

  const std::vector<float> scales = squares.scales();
  ASSERT_EQ(scales.size(), n);
  for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(scales[i], pivot_rule::row_scale(a.view(), i)) << "row " << i;
  EXPECT_EQ(scales[4], std::numeric_limits<float>::infinity());
  EXPECT_EQ(scales[7], 0.0f);
  EXPECT_EQ(scales[8], 0.0f);
}

}  // namespace
}  // namespace solver::testing
