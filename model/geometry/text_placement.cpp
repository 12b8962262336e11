/*
 * Finds the start of a centred text in polar form: half the free length and the offset give a
 * radius and an angle, which are turned into the segment's direction.
 */
#include "model/geometry/text_placement.h"

#include <cmath>
#include <numbers>

void p_contdrw(double x1, double y1, double x2, double y2, int n, double w, double offset,
               double* x, double* y, double* angle) {
  constexpr double kTiny = 1e-10;
  const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  // Four characters of width 10 on a length of 100 leave 30 before the text; a text longer than
  // the segment makes this negative and starts before the first point.
  const double s = (length - n * w) / 2.0;
  const double a =
      (std::fabs(x1 - x2) <= kTiny && std::fabs(y2 - y1) <= kTiny) ? 0.0 : std::atan2(y1 - y2, x2 - x1);
  const double b = (std::fabs(offset) <= kTiny && std::fabs(s) <= kTiny) ? 0.0 : std::atan2(offset, s);
  const double r = std::sqrt(offset * offset + s * s);
  *x = x1 + r * std::cos(a + b);
  *y = y1 - r * std::sin(a + b);
  *angle = a * 180.0 / std::numbers::pi;
}
