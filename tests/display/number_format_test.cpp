#include "display/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

// Ties that binary fractions make exact or nearly so, signs, zero, the
// extremes and what printf writes for the non-numbers.
TEST(NumberFormat, FixedDecimalsWriteWhatPrintfWrites) {
  const double cases[] = {0.0,    -0.0,    0.005,  0.015,   0.125,  0.375,  2.675,   1.005,    0.995,
                          9.995,  -0.125,  -2.5,   1e-9,    123456.785, 1e21, 1e50,
                          std::numeric_limits<double>::denorm_min(), std::nan(""), -std::nan(""),
                          INFINITY, -INFINITY};
  for (const double v : cases)
    for (int decimals : {0, 1, 2, 3}) {
      char format[] = "%.0f";
      format[2] = static_cast<char>('0' + decimals);
      EXPECT_EQ(format_fixed(v, decimals), format_number(format, v)) << v << " " << decimals;
    }
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> heights(-3.0, 12.0);
  for (int i = 0; i < 20000; ++i) {
    const double v = heights(random);
    ASSERT_EQ(format_fixed(v, 2), format_number("%3.2f", v)) << v;
  }
}

}  // namespace
