/*
 * Exercises the mapping between world coordinates (y up) and screen coordinates (y down), which is
 * set by a reference point in each, a scale and an angle. Forward and inverse calls are run one
 * after the other, so an error in either shows as a point that does not return. The last tests
 * cover the stored sheet set-up and the computation area, whose frame axes turn with the screen
 * angle.
 */
#include "model/geometry/gamen.h"

#include <gtest/gtest.h>

#include <climits>

#include "model/plan/cal_area.h"
#include "model/plan/tablet.h"

namespace {

TEST(Gamen, NewTransformPutsTheWorldOriginAtTheReferencePoint) {
  const CGamen g;
  int gx = 0;
  int gy = 0;
  g.disp_xy(0, 0, gx, gy);
  EXPECT_EQ(gx, 15000);
  EXPECT_EQ(gy, 15000);
  // Screen y falls as world y rises: 15000 - 5 = 14995.
  g.disp_xy(10, 5, gx, gy);
  EXPECT_EQ(gx, 15010);
  EXPECT_EQ(gy, 14995);
}

TEST(Gamen, QuarterTurnMapsWorldXToScreenDown) {
  CGamen g;
  g.SetZxy(100, 200);
  g.SetAngle(90);
  // One unit to the right of the world reference point, so after the quarter turn it must land one
  // unit below 15000 on screen.
  double x = 101;
  double y = 200;
  g.Cnv_K_to_G(x, y);
  EXPECT_NEAR(x, 15000, 1e-9);
  EXPECT_NEAR(y, 15001, 1e-9);
  g.Cnv_G_to_K(x, y);
  EXPECT_NEAR(x, 101, 1e-9);
  EXPECT_NEAR(y, 200, 1e-9);
}

class GamenRoundTrip : public ::testing::TestWithParam<double> {};

TEST_P(GamenRoundTrip, ScreenAndWorldAreInverse) {
  CGamen g;
  g.SetZxy(-35.5, 1234.25);
  g.SetGxy(14000, 16000);
  g.SetScale(2.5);
  g.SetAngle(GetParam());
  for (const CPointD p : {CPointD(0, 0), CPointD(-35.5, 1234.25), CPointD(500.125, -70.75)}) {
    double x = p.x;
    double y = p.y;
    g.Cnv_K_to_G(x, y);
    g.Cnv_G_to_K(x, y);
    EXPECT_NEAR(x, p.x, 1e-9);
    EXPECT_NEAR(y, p.y, 1e-9);
  }
  // A whole screen point comes back to itself.
  double wx = 0;
  double wy = 0;
  g.mouse_xy(15321, 14777, wx, wy);
  double sx = wx;
  double sy = wy;
  g.Cnv_K_to_G(sx, sy);
  EXPECT_NEAR(sx, 15321, 1e-7);
  EXPECT_NEAR(sy, 14777, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Angles, GamenRoundTrip, ::testing::Values(0.0, 30.0, 90.0, 180.0, 247.5, -45.0));

TEST(Gamen, ExplicitParametersGiveTheSameMapping) {
  CGamen g;
  g.SetZxy(3, 4);
  g.SetScale(2);
  double a = 13;
  double b = 4;
  g.Cnv_K_to_G(a, b);
  double c = 13;
  double d = 4;
  // 1.0 and 0.0 are the cosine and sine of the zero angle, and 2.0 is the scale. The x result is
  // 15000 + (13 - 3) * 2 = 15020.
  CGamen::Cnv_K_to_G(3, 4, 15000, 15000, 1.0, 0.0, 2.0, c, d);
  EXPECT_EQ(a, c);
  EXPECT_EQ(b, d);
  EXPECT_EQ(a, 15020);
}

TEST(Gamen, ScreenPointOfAFarWorldPointStaysInRange) {
  CGamen g;
  g.SetScale(1e6);
  int gx = 0;
  int gy = 0;
  // 1e9 * 1e6 is far beyond an int, so the result is held at the limit. Both axes reach INT_MAX
  // because the negative world y turns positive on screen.
  g.disp_xy(1e9, -1e9, gx, gy);
  EXPECT_EQ(gx, INT_MAX);
  EXPECT_EQ(gy, INT_MAX);
}

TEST(Gamen, CalScaleFitsOrFills) {
  CGamen g;
  // The axis ratios are 1000 / 100 = 10 and 1000 / 50 = 20. Mode 0 takes the smaller with a tenth
  // to spare, 10 * 0.9 = 9; mode 1 takes the larger as it is.
  const CPointD w1(0, 0), w2(100, 50), s1(0, 0), s2(1000, 1000);
  EXPECT_DOUBLE_EQ(g.CalScale(w1, w2, s1, s2, 0), 9.0);
  EXPECT_DOUBLE_EQ(g.CalScale(w1, w2, s1, s2, 1), 20.0);
  EXPECT_DOUBLE_EQ(g.GetScale(), 20.0);
}

TEST(Gamen, CalScaleTreatsAPointAsOneMetre) {
  CGamen g;
  const CPointD w(7, 7), s1(0, 0), s2(300, 200);
  // Zero world extents count as 1, so the ratios are 300 and 200, and 200 * 0.9 = 180.
  EXPECT_DOUBLE_EQ(g.CalScale(w, w, s1, s2, 0), 180.0);
}

TEST(Gamen, ZeroScreenExtentNeverGivesAZeroScale) {
  CGamen g;
  const CPointD w1(0, 0), w2(10, 10), s(50, 50);
  g.SetScale(3.0);
  // With no screen extent on either axis the scale set before is kept.
  EXPECT_DOUBLE_EQ(g.CalScale(w1, w2, s, s, 0), 3.0);
  EXPECT_DOUBLE_EQ(g.CalScale(w1, w2, s, s, 1), 3.0);
  // Only y has no extent here, so x alone decides: 100 / 10 * 0.9 = 9.
  EXPECT_DOUBLE_EQ(g.CalScale(w1, w2, CPointD(0, 50), CPointD(100, 50), 0), 9.0);
}

TEST(Tablet, HoldsTheSheetSetUp) {
  CTablet t;
  CPointD origin;
  CPointD ref;
  // Starts away from the expected 0.0 so that the default is seen to be written.
  double angle = 1;
  int scale = 0;
  EXPECT_EQ(t.GetTablet(origin, ref, angle, scale), 1);
  EXPECT_EQ(scale, 1000);
  EXPECT_EQ(angle, 0.0);
  EXPECT_EQ(t.SetTablet({1, 2}, {30, 40}, 12.5, 2500), 1);
  t.GetTablet(origin, ref, angle, scale);
  EXPECT_EQ(origin.y, 2);
  EXPECT_EQ(ref.x, 30);
  EXPECT_EQ(angle, 12.5);
  EXPECT_EQ(scale, 2500);
}

TEST(CalArea, NewAreaIsUnset) {
  const CCalArea area;
  EXPECT_EQ(area.GetMeshCountX(), -1);
  EXPECT_EQ(area.GetMeshCountY(), -1);
  EXPECT_EQ(area.GetMeshPitch(), 1.0);
}

TEST(CalArea, FrameAxesTurnWithTheScreenAngle) {
  CCalArea area;
  area.SetPoint(100, 50);
  const CPointD a = cal_frame_to_world(area, 0, 3, 4);
  EXPECT_DOUBLE_EQ(a.x, 103);
  EXPECT_DOUBLE_EQ(a.y, 54);
  // At 90 degrees the frame's x axis points along world y, so 3 along it from (100, 50) gives
  // (100, 53).
  const CPointD b = cal_frame_to_world(area, 90, 3, 0);
  EXPECT_NEAR(b.x, 100, 1e-12);
  EXPECT_NEAR(b.y, 53, 1e-12);
}

}  // namespace
