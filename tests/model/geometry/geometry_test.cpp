/*
 * Pins down the plane geometry helpers: transforms, products, feet of perpendiculars,
 * intersections, offsets, angles and element counts. Many of them write a point through pointers
 * and return a code that tells whether it lies on the segment. Where the input fixes no direction
 * or crossing, the code is -1 and the outputs keep their old values, which the tests prove with
 * preset numbers such as 99.
 */
#include "model/geometry/geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Geometry, SimilarityTransformTurnsClockwiseScalesAndMoves) {
  double X = 0;
  double Y = 0;
  const double theta = 90.0 * kPi / 180.0;
  // (1, 0) about the origin by -90 degrees is (0, -1); scaled by 2, moved by (10, 20).
  EXPECT_EQ(dcal_cvt(1, 0, 0, 0, std::cos(theta), std::sin(theta), 2, 10, 20, &X, &Y), 0);
  EXPECT_NEAR(X, 10, 1e-12);
  EXPECT_NEAR(Y, 18, 1e-12);
  // A point equal to the centre has nothing to turn or scale, so it lands exactly on the target
  // whatever the other factors are.
  dcal_cvt(5, 7, 5, 7, 0.3, 0.4, 3, 1, 2, &X, &Y);
  EXPECT_EQ(X, 1);
  EXPECT_EQ(Y, 2);
}

TEST(Geometry, DotAndCrossProducts) {
  EXPECT_EQ(dcal_vec1(0, 0, 2, 0, 1, 1, 1, 4), 0);
  // The vectors are end minus start: (2, 1) and (4, 5).
  EXPECT_EQ(dcal_vec1(1, 1, 3, 2, 0, 0, 4, 5), 2 * 4 + 1 * 5);
  // The cross product is positive when the second vector lies counter-clockwise of the first, and
  // swapping them flips the sign.
  EXPECT_EQ(dcal_vec2(0, 0, 1, 0, 0, 0, 0, 1), 1);
  EXPECT_EQ(dcal_vec2(0, 0, 0, 1, 0, 0, 1, 0), -1);
}

// Result 0 means the foot lies on the segment, ends included. Result 1 means it lies beyond an
// end, and the foot on the extended line is still written.
TEST(Geometry, FootOfPerpendicular) {
  struct Case {
    double x, y;
    int result;
    double fx, fy;
  };
  // Line from (0, 0) to (10, 0).
  const Case cases[] = {
      {3, 4, 0, 3, 0}, {0, 1, 0, 0, 0}, {10, -1, 0, 10, 0}, {-2, 5, 1, -2, 0}, {12, 5, 1, 12, 0},
  };
  for (const auto& c : cases) {
    double fx = 99;
    double fy = 99;
    EXPECT_EQ(dcal_asi(0, 0, 10, 0, c.x, c.y, &fx, &fy), c.result) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(fx, c.fx);
    EXPECT_DOUBLE_EQ(fy, c.fy);
  }
}

TEST(Geometry, FootOnZeroLengthLineWritesNothing) {
  double fx = 99;
  double fy = 98;
  EXPECT_EQ(dcal_asi(1, 1, 1, 1, 5, 5, &fx, &fy), -1);
  EXPECT_EQ(ycal_asi(1, 1, 1, 1, 5, 5, &fx, &fy, 1), -1);
  EXPECT_EQ(fx, 99);
  EXPECT_EQ(fy, 98);
}

// In mode 1 a foot beyond an end is replaced by its overshoot as a fraction of the length: x = 15
// gives t = 1.5 and so 0.5, x = -2 gives 0.2. Other modes keep the foot itself. A miss as small as
// 1e-9 still counts as on the segment.
TEST(Geometry, WidenedFootRangeAndOvershoot) {
  struct Case {
    double x;
    int mode;
    int result;
    double fx;
  };
  // Line from (0, 0) to (10, 0); t = x / 10.
  const Case cases[] = {
      {0, 1, 0, 0},        {10, 1, 0, 10},     {-1e-9, 1, 0, -1e-9},  {-2, 1, 1, 0.2},
      {15, 1, 1, 0.5},     {15, 0, 1, 15},     {-2, 7, 1, -2},
  };
  for (const auto& c : cases) {
    double fx = 99;
    double fy = 99;
    EXPECT_EQ(ycal_asi(0, 0, 10, 0, c.x, 3, &fx, &fy, c.mode), c.result) << c.x;
    EXPECT_NEAR(fx, c.fx, 1e-12) << c.x;
    EXPECT_EQ(fy, 0);
  }
}

// dcal_ktn returns 1 for any crossing outside a segment, while dcal_ktn1 tells which: 1 for P, 2
// for Q, 3 for both. The crossing of the extended lines is written in each case.
TEST(Geometry, SegmentIntersection) {
  struct Case {
    const char* name;
    double p[4];
    double q[4];
    int ktn;
    int ktn1;
    double cx, cy;
  };
  const Case cases[] = {
      {"crossing", {0, 0, 2, 2}, {0, 2, 2, 0}, 0, 0, 1, 1},
      {"touching at an end", {0, 0, 1, 1}, {1, 1, 3, 0}, 0, 0, 1, 1},
      {"beyond P", {0, 0, 1, 0}, {3, -1, 3, 1}, 1, 1, 3, 0},
      {"beyond Q", {0, 0, 4, 0}, {2, 1, 2, 3}, 1, 2, 2, 0},
      {"beyond both", {0, 0, 1, 0}, {3, 1, 3, 3}, 1, 3, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double cx = 0;
    double cy = 0;
    EXPECT_EQ(dcal_ktn(c.p[0], c.p[1], c.p[2], c.p[3], c.q[0], c.q[1], c.q[2], c.q[3], &cx, &cy),
              c.ktn);
    EXPECT_NEAR(cx, c.cx, 1e-12);
    EXPECT_NEAR(cy, c.cy, 1e-12);
    EXPECT_EQ(dcal_ktn1(c.p[0], c.p[1], c.p[2], c.p[3], c.q[0], c.q[1], c.q[2], c.q[3], &cx, &cy),
              c.ktn1);
  }
}

TEST(Geometry, ParallelAndCollinearSegmentsWriteNothing) {
  double cx = 99;
  double cy = 99;
  EXPECT_EQ(dcal_ktn(0, 0, 4, 0, 2, 0, 6, 0, &cx, &cy), -1);  // collinear, overlapping
  EXPECT_EQ(dcal_ktn(0, 0, 4, 0, 0, 1, 4, 1, &cx, &cy), -1);
  EXPECT_EQ(dcal_ktn1(0, 0, 4, 0, 0, 1, 4, 1, &cx, &cy), -1);
  EXPECT_EQ(cx, 99);
  EXPECT_EQ(cy, 99);
}

TEST(Geometry, OffsetsAcrossAndAlongALine) {
  double x = 0;
  double y = 0;
  // Both offsets start from the segment's second point: jcal_vrt goes sideways from it, and
  // jcal_hrz goes on past it, or back for a negative distance.
  EXPECT_EQ(jcal_vrt(0, 0, 10, 0, 2, &x, &y), 0);  // left of the direction, y up
  EXPECT_NEAR(x, 10, 1e-12);
  EXPECT_NEAR(y, 2, 1e-12);
  jcal_vrt(0, 0, 10, 0, -2, &x, &y);
  EXPECT_NEAR(y, -2, 1e-12);
  EXPECT_EQ(jcal_hrz(0, 0, 0, 10, 3, &x, &y), 0);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, 13, 1e-12);
  jcal_hrz(0, 0, 0, 10, -4, &x, &y);
  EXPECT_NEAR(y, 6, 1e-12);
  x = y = 99;
  EXPECT_EQ(jcal_vrt(1, 1, 1, 1, 2, &x, &y), -1);
  EXPECT_EQ(jcal_hrz(1, 1, 1, 1, 2, &x, &y), -1);
  EXPECT_EQ(x, 99);
}

// The angle runs clockwise from the first direction to the second, with y up, and is not negative:
// (0, 1) to (1, 0) is a quarter turn, the reverse three quarters.
TEST(Geometry, AngleBetweenDirections) {
  struct Case {
    double x1, y1, x2, y2;
    double angle;
  };
  const Case cases[] = {
      {0, 1, 1, 0, kPi / 2},  {1, 0, 0, 1, 3 * kPi / 2}, {1, 1, 1, 1, 0},
      {-1, 0, 1, 0, kPi},     {1, -1, -1, -1, kPi / 2},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(jcal_rad(0, 0, c.x1, c.y1, c.x2, c.y2), c.angle, 1e-12);
  }
}

TEST(Geometry, ElementCountOnASegment) {
  // Whole steps plus one for the start: 10 / 2.5 + 1 = 5, while 9.9 / 2.5 = 3.96 is cut to 3 and
  // gives 4.
  EXPECT_EQ(bun_cal(CPointD(0, 0), CPointD(10, 0), 2.5), 5);
  EXPECT_EQ(bun_cal(CPointD(0, 0), CPointD(9.9, 0), 2.5), 4);
  EXPECT_EQ(bun_cal(CPointD(0, 0), CPointD(3, 4), 1), 6);
  EXPECT_EQ(bun_cal(CPointD(1, 1), CPointD(1, 1), 1), 1);
  // A zero pitch yields the int maximum instead of a division result.
  EXPECT_EQ(bun_cal(CPointD(0, 0), CPointD(1, 0), 0), INT_MAX);
}

}  // namespace
