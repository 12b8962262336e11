// The result layers' screen transform against the model's own: the same
// world points and the same pixels, bit for bit, for turned and zoomed
// screens, far points, points beyond the int range and points that are not
// numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "display/result_screen.h"
#include "model/geometry/gamen.h"
#include "model/plan/cal_area.h"

namespace {

struct Screen {
  double screenAngle;  // the document's screen angle, degrees
  double angle;        // the view's rotation, degrees
  double scale;
  double zx, zy;
  int gx, gy;
};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(ResultScreen, TakesFramePointsToTheModelsWorldPointsAndPixels) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), huge = 3e12;
  const std::vector<Screen> screens{{0.0, 0.0, 0.6, 750.0, 750.0, 15000, 15000},
                                    {30.0, 0.0, 8.0, 750.0, 750.0, 15000, 15000},
                                    {-17.5, 112.25, 0.24, -31.5, 1e6, 14200, 15800},
                                    {359.9, -45.0, 1e-7, 5e8, -5e8, 0, 30000},
                                    {90.0, 180.0, 4000.0, 12.125, 0.0, -7, 15000}};
  const std::vector<CPointD> points{{0.0, 0.0},     {-0.0, 5.0},         {1499.999, 1500.0}, {123.456789, -0.001},
                                    {-2e4, 7e5},    {huge, -huge},       {nan, 1.0},         {2.0, nan},
                                    {1e300, 1e300}, {-1e-300, 0.7500001}};
  CCalArea area;
  area.SetPoint(-1234.5, 987.25);
  for (const Screen& s : screens) {
    CGamen gamen;
    gamen.SetAngle(s.angle);
    gamen.SetScale(s.scale);
    gamen.SetZxy(s.zx, s.zy);
    gamen.SetGxy(s.gx, s.gy);
    const ResultScreen screen(area, s.screenAngle, gamen);
    for (const CPointD& p : points) {
      const CPointD world = cal_frame_to_world(area, s.screenAngle, p.x, p.y);
      const CPointD mine = screen.WorldOfFrame(p.x, p.y);
      EXPECT_TRUE(SameBits(mine.x, world.x) && SameBits(mine.y, world.y)) << p.x << ", " << p.y;
      double x = world.x, y = world.y;
      gamen.Cnv_K_to_G(x, y);
      const CPointD on = screen.ScreenOfWorld(world);
      EXPECT_TRUE(SameBits(on.x, x) && SameBits(on.y, y)) << p.x << ", " << p.y;
      int gx = 0, gy = 0;
      gamen.disp_xy(world.x, world.y, gx, gy);
      const platform::Point pixel = screen.PixelOfFrame(p);
      EXPECT_EQ(pixel.x, gx) << p.x << ", " << p.y;
      EXPECT_EQ(pixel.y, gy) << p.x << ", " << p.y;
    }
  }
}

}  // namespace
