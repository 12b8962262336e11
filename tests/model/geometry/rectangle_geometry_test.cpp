/*
 * Checks the clipping of a segment to an upright rectangle and the search for the side a point
 * lies on. Both take the upper corner before the lower.
 */
#include "model/geometry/rectangle_geometry.h"

#include <gtest/gtest.h>

namespace {

const CPointD kUpper(10, 10);
const CPointD kLower(0, 0);

// l_soto moves the ends in place. Result 1 means the start was moved to the border, 2 the end, 3
// both, and -1 that the segment misses the rectangle.
TEST(ClipSegment, CasesByCrossings) {
  struct Case {
    const char* name;
    double in[4];
    int result;
    double out[4];
  };
  const Case cases[] = {
      {"inside", {1, 1, 9, 9}, 0, {1, 1, 9, 9}},
      {"both ends on the border", {0, 5, 10, 5}, 0, {0, 5, 10, 5}},
      {"outside, no crossing", {-5, -5, -1, 20}, -1, {-5, -5, -1, 20}},
      {"start outside", {-5, 5, 5, 5}, 1, {0, 5, 5, 5}},
      {"end outside", {5, 5, 5, 15}, 2, {5, 5, 5, 10}},
      {"through from the right", {15, 5, -5, 5}, 3, {10, 5, 0, 5}},
      {"through from below", {5, -5, 5, 15}, 3, {5, 0, 5, 10}},
      {"through two corners", {-1, -1, 11, 11}, 0, {-1, -1, 11, 11}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
    EXPECT_EQ(l_soto(&x1, &y1, &x2, &y2, kUpper, kLower), c.result);
    EXPECT_NEAR(x1, c.out[0], 1e-12);
    EXPECT_NEAR(y1, c.out[1], 1e-12);
    EXPECT_NEAR(x2, c.out[2], 1e-12);
    EXPECT_NEAR(y2, c.out[3], 1e-12);
  }
}

// Sides run left, top, right, bottom, and distances follow that circuit: (10, 7) is 10 - 7 = 3
// down the right side. Points within a small tolerance still count.
TEST(RectangleSide, FindsTheSideAndTheDistanceAlongIt) {
  struct Case {
    double x, y;
    int side;
    double distance;
  };
  const Case cases[] = {
      {0, 3, 0, 3}, {4, 10, 1, 4}, {10, 7, 2, 3}, {6, 0, 3, 4},
      {0, 0, 0, 0},  // a corner belongs to the first side tried
      {0.00005, 5, 0, 5}, {5, 5, -1, 5}, {-1, 5, -1, 11},
  };
  for (const auto& c : cases) {
    double distance = -99;
    EXPECT_EQ(keisan_ln(kUpper, kLower, CPointD(c.x, c.y), &distance), c.side) << c.x << "," << c.y;
    EXPECT_NEAR(distance, c.distance, 1e-9) << c.x << "," << c.y;
  }
}

}  // namespace
