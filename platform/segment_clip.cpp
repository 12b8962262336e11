/*
 * Narrows the range of the parameter t, 0 to 1 along the segment, against the box sides in turn,
 * then moves the ends whose t changed.
 */
#include "platform/segment_clip.h"

#include <algorithm>

namespace platform {

int clip_segment(double* x1, double* y1, double* x2, double* y2, double xmin, double ymin, double xmax,
                 double ymax) {
  const double dx = *x2 - *x1, dy = *y2 - *y1;
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {*x1 - xmin, xmax - *x1, *y1 - ymin, ymax - *y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return -1;
      continue;
    }
    // For x from -5 to 15 and a box from 0 to 10, the left side gives t0 = 0.25 and the right t1 =
    // 0.75.
    const double r = q[k] / p[k];
    if (p[k] < 0.0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
  }
  if (t0 > t1) return -1;
  const double sx = *x1, sy = *y1;
  int code = 0;
  if (t1 < 1.0) {
    *x2 = sx + t1 * dx;
    *y2 = sy + t1 * dy;
    code += 2;
  }
  if (t0 > 0.0) {
    *x1 = sx + t0 * dx;
    *y1 = sy + t0 * dy;
    code += 1;
  }
  return code;
}

}  // namespace platform
