/*
 * Checks where p_contdrw starts a text of n characters of width w so that it sits centred on a
 * segment, and at which angle.
 */
#include "model/geometry/text_placement.h"

#include <gtest/gtest.h>

namespace {

// Four characters of width 10 on a length of 100 start at (100 - 40) / 2 = 30. Longer text starts
// before the segment: (10 - 30) / 2 = -10.
TEST(TextPlacement, CentredAlongAndOffsetAcross) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    int n;
    double w, offset;
    double x, y, angle;
  };
  const Case cases[] = {
      {"horizontal", 0, 0, 100, 0, 4, 10, 0, 30, 0, 0},
      {"horizontal, offset", 0, 0, 100, 0, 4, 10, 5, 30, -5, 0},
      {"upward on screen", 0, 100, 0, 0, 2, 10, 0, 0, 60, 90},
      {"leftward", 100, 0, 0, 0, 4, 10, 0, 70, 0, 180},
      {"text longer than the segment", 0, 0, 10, 0, 3, 10, 0, -10, 0, 0},
      {"zero-length segment", 5, 5, 5, 5, 0, 10, 0, 5, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double x = 0, y = 0, angle = 0;
    p_contdrw(c.x1, c.y1, c.x2, c.y2, c.n, c.w, c.offset, &x, &y, &angle);
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
    EXPECT_NEAR(angle, c.angle, 1e-9);
  }
}

}  // namespace
