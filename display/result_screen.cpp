#include "display/result_screen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "model/cal_area.h"
#include "model/geometry.h"
#include "model/whole_numbers.h"

namespace {



}  // namespace

ResultScreen::ResultScreen(const CCalArea& area, double screenAngleDegrees, const CGamen& screen)
    : origin_(area.GetPoint()),
      frameCos_(std::cos(-radians_of(screenAngleDegrees))),
      frameSin_(std::sin(-radians_of(screenAngleDegrees))),
      screen_(screen),
      rotation_(radians_of(screen.m_dAngle)),
      screenCos_(std::cos(rotation_)),
      screenSin_(std::sin(rotation_)) {}

CPointD ResultScreen::WorldOfFrame(double u, double v) const {
  CPointD w;
  dcal_cvt(u, v, 0.0, 0.0, frameCos_, frameSin_, 1.0, origin_.x, origin_.y, &w.x, &w.y);
  return w;
}

CPointD ResultScreen::ScreenOfWorld(CPointD world) const {
  CGamen::Cnv_K_to_G(screen_.m_dZx, screen_.m_dZy, screen_.m_nGx, screen_.m_nGy, screenCos_, screenSin_,
                     screen_.m_dScale, world.x, world.y);
  return world;
}

platform::Point ResultScreen::PixelOfWorld(CPointD world) const {
  const CPointD s = ScreenOfWorld(world);
  return {truncated_int(s.x), truncated_int(s.y)};
}

double mm_to_pixels(double mm, int scaleDenominator, double screenScale) {
  return mm * scaleDenominator / 1000.0 * screenScale;
}
