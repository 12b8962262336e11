#include "solvers/common/numerics/dense_lu/backward_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "solvers/common/numerics/dense_lu/reference_lu.h"
#include "tests/solvers/common/numerics/dense_lu/dense_systems.h"

namespace solver::testing {
namespace {

// The same bits as the reference's loop: orders around the four-at-a-time
// steps and their remainders, values over many magnitudes (so that the
// order of the sums shows), and rows where a product is infinite or NaN.
TEST(BackwardPass, IsTheReferenceBackSubstitutionBitForBit) {
  for (const std::size_t n : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{8}, std::size_t{37},
                              std::size_t{130}}) {
    SCOPED_TRACE(n);
    Dense a = shuffled_system(n, 9);
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) a(i, j) *= std::ldexp(1.0f, static_cast<int>((i * 7 + j * 13) % 13) - 6);
      a(i, i) = {static_cast<float>(64 * n), 1.0f};
    }
    std::vector<cfloat> reference = random_vector(n, 3);
    std::vector<cfloat> fast = reference;
    back_substitution(a.view(), reference);
    backward_pass(a.view(), fast);
    EXPECT_EQ(fast, reference);
  }
  const std::size_t n = 21;
  Dense a = shuffled_system(n, 4);
  a(3, 11) = {std::numeric_limits<float>::infinity(), 0.0f};
  a(9, 14) = {std::nanf(""), 1.0f};
  std::vector<cfloat> reference = random_vector(n, 5);
  std::vector<cfloat> fast = reference;
  back_substitution(a.view(), reference);
  backward_pass(a.view(), fast);
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::isnan(fast[i].real()), std::isnan(reference[i].real()));
    if (!std::isnan(reference[i].real())) {
      EXPECT_EQ(fast[i], reference[i]);
    }
  }
}

}  // namespace
}  // namespace solver::testing
