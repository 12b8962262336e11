#pragma once
// Where the results land on the view's screen: points of the computation
// frame and of the world taken to whole virtual-screen pixels (the view's
// scroll space), the visible window of the client area in that space, and
// paper millimetres in pixels at the drawing scale.

#include "model/geometry/gamen.h"
#include "model/geometry/geometry.h"
#include "model/geometry/point.h"
#include "model/numbers/whole_numbers.h"
#include "platform/draw_context.h"

class CCalArea;

// The client area as a window on the scroll space.
struct ClientWindow {
  platform::Point scroll{};  // the scroll-space point at the client's top-left
  int width = 0;
  int height = 0;

  bool Contains(platform::Point p) const {
    return p.x >= scroll.x && p.x <= scroll.x + width && p.y >= scroll.y && p.y <= scroll.y + height;
  }
  // True when both points lie beyond one and the same side of the window.
  bool BothBeyondOneSide(platform::Point a, platform::Point b) const {
    return (a.x < scroll.x && b.x < scroll.x) || (a.y < scroll.y && b.y < scroll.y) ||
           (a.x > scroll.x + width && b.x > scroll.x + width) ||
           (a.y > scroll.y + height && b.y > scroll.y + height);
  }
  // True when the box [x0, x1] x [y0, y1] lies wholly off the window.
  bool BoxOff(int x0, int y0, int x1, int y1) const {
    return x1 < scroll.x || x0 > scroll.x + width || y1 < scroll.y || y0 > scroll.y + height;
  }
};

// Computation frame and world to screen, with the sines and cosines of the
// screen rotation taken once, through the model's own (inline) arithmetic:
// dcal_cvt as cal_frame_to_world uses it, CGamen::Cnv_K_to_G and
// truncated_int.
class ResultScreen {
 public:
  ResultScreen(const CCalArea& area, double screenAngleDegrees, const CGamen& screen);

  CPointD WorldOfFrame(double u, double v) const {
    CPointD w;
    dcal_cvt(u, v, 0.0, 0.0, frameCos_, frameSin_, 1.0, origin_.x, origin_.y, &w.x, &w.y);
    return w;
  }
  CPointD ScreenOfWorld(CPointD world) const {
    CGamen::Cnv_K_to_G(screen_.m_dZx, screen_.m_dZy, screen_.m_nGx, screen_.m_nGy, screenCos_, screenSin_,
                       screen_.m_dScale, world.x, world.y);
    return world;
  }
  platform::Point PixelOfWorld(CPointD world) const {
    const CPointD s = ScreenOfWorld(world);
    return {truncated_int(s.x), truncated_int(s.y)};
  }
  platform::Point PixelOfFrame(double u, double v) const { return PixelOfWorld(WorldOfFrame(u, v)); }
  platform::Point PixelOfFrame(CPointD p) const { return PixelOfFrame(p.x, p.y); }
  double Scale() const { return screen_.m_dScale; }
  // The screen rotation of the transform, radians.
  double Rotation() const { return rotation_; }

 private:
  CPointD origin_;
  double frameCos_, frameSin_;
  const CGamen& screen_;
  double rotation_, screenCos_, screenSin_;
};

// Paper millimetres in pixels at 1:N: p x N / 1000 x scale.
inline double mm_to_pixels(double mm, int scaleDenominator, double screenScale) {
  return mm * scaleDenominator / 1000.0 * screenScale;
}
