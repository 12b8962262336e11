#pragma once
// Where the results land on the view's screen: points of the computation
// frame and of the world taken to whole virtual-screen pixels (the view's
// scroll space), the visible window of the client area in that space, and
// paper millimetres in pixels at the drawing scale.

#include <climits>

#include "model/gamen.h"
#include "model/point.h"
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
// screen rotation taken once: the arithmetic of cal_frame_to_world,
// CGamen::Cnv_K_to_G and truncated_int, operation for operation (so the
// same pixels), inline, as the layers take thousands of points through it.
class ResultScreen {
 public:
  ResultScreen(const CCalArea& area, double screenAngleDegrees, const CGamen& screen);

  CPointD WorldOfFrame(double u, double v) const {
    return {origin_.x + (u * frameCos_ + v * frameSin_), origin_.y + (v * frameCos_ - u * frameSin_)};
  }
  CPointD ScreenOfWorld(CPointD world) const {
    const double dx = world.x - screen_.m_dZx, dy = world.y - screen_.m_dZy;
    const double sx = screen_.m_nGx + screen_.m_dScale * (dx * screenCos_ + dy * screenSin_);
    const double sy = screen_.m_nGy + screen_.m_dScale * (dy * screenCos_ - dx * screenSin_);
    return {sx, kCanvasFlip - sy};
  }
  platform::Point PixelOfWorld(CPointD world) const {
    const CPointD s = ScreenOfWorld(world);
    return {WholePixel(s.x), WholePixel(s.y)};
  }
  platform::Point PixelOfFrame(double u, double v) const { return PixelOfWorld(WorldOfFrame(u, v)); }
  platform::Point PixelOfFrame(CPointD p) const { return PixelOfFrame(p.x, p.y); }
  double Scale() const { return screen_.m_dScale; }
  // The screen rotation of the transform, radians.
  double Rotation() const { return rotation_; }

 private:
  // World y is flipped about the bottom of the scroll space.
  static constexpr double kCanvasFlip = 2.0 * CGamen::kReferenceY;

  // Truncated toward zero, held inside the int range, NaN taken as 0.
  static int WholePixel(double v) {
    if (!(v == v)) return 0;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(v);
  }

  CPointD origin_;
  double frameCos_, frameSin_;
  const CGamen& screen_;
  double rotation_, screenCos_, screenSin_;
};

// Paper millimetres in pixels at 1:N: p x N / 1000 x scale.
double mm_to_pixels(double mm, int scaleDenominator, double screenScale);
