/*
 * Covers the tests for a point inside a ring, the orientation of a polygon and whether a new side
 * may be added. The inside tests rest on the angle summed over a walk around the ring: a full turn
 * inside, zero outside, with a sign that depends on orientation and walking direction. For the
 * polygon functions, ave_chk_Left_Right supplies the direction that ave_chk_naigai then needs.
 */
#include "model/geometry/polygon_tests.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "model/geometry/polyline.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Counter-clockwise (y up) square around the origin, closed.
const std::vector<CPointD> kSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

std::vector<CPointD> reversed(std::vector<CPointD> ring) { return {ring.rbegin(), ring.rend()}; }

CPolyLine polyline_of(const std::vector<CPointD>& points) {
  CPolyLine polygon;
  for (const auto& p : points) polygon.AddPolyLine(p);
  return polygon;
}

TEST(SummedAngle, SignFollowsTheWalk) {
  // The count 4 is the number of sides; the array holds a fifth point that repeats the first.
  // Direction 0 walks forward and 1 backward, and clockwise counts as positive.
  EXPECT_NEAR(summed_angle(0, 0, kSquare.data(), 4, 0), -kTwoPi, 1e-12);
  EXPECT_NEAR(summed_angle(5, 5, kSquare.data(), 4, 0), 0, 1e-12);
  EXPECT_NEAR(summed_angle(0, 0, kSquare.data(), 4, 1), kTwoPi, 1e-12);
}

// kchk_naigai gives 0 inside and 1 outside, and ignores the sign of the turn.
TEST(PointInRing, EitherOrientationAndDirection) {
  for (const auto& ring : {kSquare, reversed(kSquare)}) {
    for (int direction : {0, 1}) {
      EXPECT_EQ(kchk_naigai(0, 0, ring.data(), 4, direction), 0);
      EXPECT_EQ(kchk_naigai(0.9, -0.9, ring.data(), 4, direction), 0);
      EXPECT_EQ(kchk_naigai(5, 5, ring.data(), 4, direction), 1);
      EXPECT_EQ(kchk_naigai(-1.5, 0, ring.data(), 4, direction), 1);
    }
  }
}

TEST(PointInScreenRing, NeedsTheClockwiseWalkOfTheFlippedFrame) {
  // On screen (y down) a ring around (100, 100).
  const std::vector<CPointD> ring = {{90, 90}, {110, 90}, {110, 110}, {90, 110}, {90, 90}};
  // In the flipped frame this walk is clockwise: forward is the right direction.
  EXPECT_EQ(ychk_naigai(100, 100, ring.data(), 4, 0), 0);
  EXPECT_EQ(ychk_naigai(200, 100, ring.data(), 4, 0), 1);
  // Walked the wrong way, an inside point gives 2 instead of 0; an outside point gives 1 both
  // ways.
  EXPECT_EQ(ychk_naigai(100, 100, ring.data(), 4, 1), 2);
  EXPECT_EQ(ychk_naigai(200, 100, ring.data(), 4, 1), 1);
}

TEST(PolygonOrientation, CounterClockwiseClockwiseAndEmpty) {
  const CPolyLine ccw = polyline_of(kSquare);
  const CPolyLine cw = polyline_of(reversed(kSquare));
  EXPECT_EQ(ave_chk_Left_Right(&ccw), 1);
  EXPECT_EQ(ave_chk_Left_Right(&cw), 0);
  const CPolyLine empty;
  EXPECT_EQ(ave_chk_Left_Right(&empty), -1);
  EXPECT_EQ(ave_chk_Left_Right(nullptr), -1);
  // Lowest point in the middle of the list.
  const CPolyLine triangle = polyline_of({{0, 5}, {-3, 0}, {4, 1}, {0, 5}});
  EXPECT_EQ(ave_chk_Left_Right(&triangle), 1);
  // Too few points: no crash.
  const CPolyLine single = polyline_of({{1, 1}});
  // The result is left open; the call only has to return.
  ave_chk_Left_Right(&single);
}

TEST(PointInPolygon, InsideForBothOrientationsWithTheirDirection) {
  for (const auto& points : {kSquare, reversed(kSquare)}) {
    const CPolyLine polygon = polyline_of(points);
    // A counter-clockwise ring yields 1, which is the backward walk, so the sum is a positive turn
    // for both orientations.
    const int direction = ave_chk_Left_Right(&polygon);
    EXPECT_EQ(ave_chk_naigai(0, 0, direction, &polygon), 0);
    EXPECT_EQ(ave_chk_naigai(3, 0, direction, &polygon), 1);
    EXPECT_EQ(ave_chk_naigai(0, 0, 1 - direction, &polygon), 2);
  }
  const CPolyLine empty;
  // Without points the answer is 2, the same as for a wrong direction.
  EXPECT_EQ(ave_chk_naigai(0, 0, 0, &empty), 2);
  EXPECT_EQ(ave_chk_naigai(0, 0, 0, nullptr), 2);
}

// The new side runs from the last point, (0, 10), to the point given; 1 refuses it. Going back
// over the last side is refused although the two are collinear.
TEST(NewSide, CrossingsRefusedClosingAllowed) {
  const CPolyLine open = polyline_of({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  struct Case {
    const char* name;
    double x2, y2;
    int result;
  };
  const Case cases[] = {
      {"closing onto the first point", 0, 0, 0},
      {"crossing the first side", 5, -5, 1},
      {"straight back onto the point before the last", 10, 10, 1},
      {"free side", -5, 5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ave_chk_ktn(0, 10, c.x2, c.y2, &open), c.result) << c.name;
  }
  const CPolyLine two = polyline_of({{0, 0}, {10, 0}});
  // With two points, closing would retrace the only side, so it is refused.
  EXPECT_EQ(ave_chk_ktn(10, 0, 0, 0, &two), 1);
  EXPECT_EQ(ave_chk_ktn(10, 0, 5, 5, &two), 0);
  const CPolyLine one = polyline_of({{0, 0}});
  EXPECT_EQ(ave_chk_ktn(0, 0, 5, 5, &one), 0);
  EXPECT_EQ(ave_chk_ktn(0, 0, 5, 5, nullptr), 0);
}

}  // namespace
