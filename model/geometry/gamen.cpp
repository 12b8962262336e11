/*
 * Maps points between world and screen. The forward way subtracts the world reference, turns by
 * minus the angle, scales, adds the screen reference and flips y; the inverse undoes these steps
 * in reverse order. The mouse and display helpers wrap the two mappings for integer points, and
 * the scale they share is set directly or fitted by CalScale.
 */
#include "model/geometry/gamen.h"
#include "model/geometry/geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace {


// Truncates toward zero, held inside the int range.
int truncate_to_int(double v) {
  // Clamping lets NaN through, and converting NaN to int is undefined.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

int CGamen::SetZxy(double x, double y) {
  m_dZx = x;
  m_dZy = y;
  return 0;
}

int CGamen::GetZxy(double& x, double& y) const {
  x = m_dZx;
  y = m_dZy;
  return 0;
}

int CGamen::SetGxy(int x, int y) {
  m_nGx = x;
  m_nGy = y;
  return 0;
}

int CGamen::GetGxy(int& x, int& y) const {
  x = m_nGx;
  y = m_nGy;
  return 0;
}

int CGamen::SetAngle(double degrees) {
  m_dAngle = degrees;
  return 0;
}

int CGamen::GetAngle(double& degrees) const {
  degrees = m_dAngle;
  return 0;
}

int CGamen::SetScale(double scale) {
  m_dScale = scale;
  return 0;
}

int CGamen::Cnv_K_to_G(double& x, double& y) const {
  const double a = radians_of(m_dAngle);
  return Cnv_K_to_G(m_dZx, m_dZy, m_nGx, m_nGy, std::cos(a), std::sin(a), m_dScale, x, y);
}

// Needs a nonzero scale, since the way back divides by it.
int CGamen::Cnv_G_to_K(double& x, double& y) const {
  const double a = radians_of(m_dAngle);
  const double c = std::cos(a);
  const double s = std::sin(a);
  // Both offsets are taken before x and y are overwritten, because the arguments are input and
  // output at once.
  const double dx = x - m_nGx;
  const double dy = (kCanvasFlip - y) - m_nGy;
  x = m_dZx + (dx * c - dy * s) / m_dScale;
  y = m_dZy + (dy * c + dx * s) / m_dScale;
  return 0;
}

void CGamen::mouse_xy(int mx, int my, double& x, double& y) const {
  x = static_cast<double>(mx);
  y = static_cast<double>(my);
  Cnv_G_to_K(x, y);
}

void CGamen::disp_xy(double x, double y, int& gx, int& gy) const {
  // x and y are this method's own copies, so the in-place mapping leaves the caller's values
  // alone.
  Cnv_K_to_G(x, y);
  gx = truncate_to_int(x);
  gy = truncate_to_int(y);
}

double CGamen::CalScale(const CPointD& w1, const CPointD& w2, const CPointD& s1, const CPointD& s2,
                        int fit) {
  const double sx = std::fabs(s1.x - s2.x);
  const double sy = std::fabs(s1.y - s2.y);
  double wx = std::fabs(w1.x - w2.x);
  double wy = std::fabs(w1.y - w2.y);
  if (wx < 0.001) wx = 1.0;
  if (wy < 0.001) wy = 1.0;
  const double rx = sx / wx;
  const double ry = sy / wy;
  double scale = 0.0;
  // For a world box of 100 x 50 and a screen box of 1000 x 1000 the ratios are 10 and 20: fit 0
  // gives 9, any other fit 20.
  if (fit == 0) {
    // A zero screen extent would make the whole plan vanish; the other
    // axis alone decides then.
    if (sx > 0.0 && sy > 0.0) {
      scale = 0.9 * std::min(rx, ry);
    } else {
      scale = 0.9 * std::max(rx, ry);
    }
  } else {
    scale = std::max(rx, ry);
  }
  if (scale > 0.0) m_dScale = scale;
  return m_dScale;
}
