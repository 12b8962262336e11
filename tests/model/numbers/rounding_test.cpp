/*
 * Checks decimal rounding with halves going away from zero, judged by the decimal as written:
 * 2.675 is stored slightly below its half, yet must give 2.68.
 */
#include "model/numbers/rounding.h"

#include <gtest/gtest.h>

namespace {

TEST(Rounding, HalfAwayFromZeroAsWritten) {
  struct Case {
    double v, d, result;
  };
  const Case cases[] = {
      {2.675, 2, 2.68}, {-2.675, 2, -2.68}, {1.005, 2, 1.01}, {0, 3, 0},     {0.5, 0, 1},
      {-0.5, 0, -1},    {0.49, 0, 0},       {1.2344, 3, 1.234}, {1.2345, 3, 1.235},
      {123456.5, 0, 123457}, {0.0004, 3, 0}, {0.0005, 3, 0.001}, {7, 1, 7},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ymarume(c.v, c.d), c.result) << c.v << " to " << c.d;
  }
}

}  // namespace
