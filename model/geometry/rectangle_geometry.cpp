/*
 * Relates segments and points to a rectangle by going through its four sides in one fixed
 * clockwise order. Clipping collects the crossings with the sides and lets their number decide
 * which ends move; the side search projects the point onto each side and takes the first one close
 * enough. The order of the sides is part of the result, since their index is returned.
 */
#include "model/geometry/rectangle_geometry.h"

#include <array>
#include <cmath>

#include "model/geometry/geometry.h"

namespace {

struct Side {
  CPointD from;
  CPointD to;
};

// left, top, right, bottom: clockwise (y up) from the lower-left corner.
std::array<Side, 4> sides_of(CPointD upper, CPointD lower) {
  const CPointD lower_left(lower.x, lower.y);
  const CPointD upper_left(lower.x, upper.y);
  const CPointD upper_right(upper.x, upper.y);
  const CPointD lower_right(upper.x, lower.y);
  return {Side{lower_left, upper_left}, Side{upper_left, upper_right},
          Side{upper_right, lower_right}, Side{lower_right, lower_left}};
}

// The comparisons are strict, so a point on the border counts as inside.
bool outside(double x, double y, CPointD upper, CPointD lower) {
  return x > upper.x || x < lower.x || y > upper.y || y < lower.y;
}

double distance(CPointD a, CPointD b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

}  // namespace

int l_soto(double* x1, double* y1, double* x2, double* y2, CPointD upper, CPointD lower) {
  const bool start_out = outside(*x1, *y1, upper, lower);
  const bool end_out = outside(*x2, *y2, upper, lower);
  if (!start_out && !end_out) return 0;

  std::array<CPointD, 4> crossings;
  int count = 0;
  for (const Side& side : sides_of(upper, lower)) {
    double cx = 0.0;
    double cy = 0.0;
    // The ends stay unchanged until all sides are done, so each crossing is taken with the
    // original segment. A side parallel to it adds none.
    if (dcal_ktn(*x1, *y1, *x2, *y2, side.from.x, side.from.y, side.to.x, side.to.y, &cx, &cy) ==
        0) {
      crossings[static_cast<std::size_t>(count++)] = CPointD(cx, cy);
    }
  }
  if (count == 0) return -1;
  // For the rectangle (0, 0)-(10, 10) and the segment (-5, 5)-(15, 5) the crossings (0, 5) and
  // (10, 5) lie 5 and 15 from the start, so the direction of the segment is kept.
  if (count == 2) {
    const CPointD start(*x1, *y1);
    const bool first_nearer = distance(start, crossings[0]) < distance(start, crossings[1]);
    const CPointD new_start = first_nearer ? crossings[0] : crossings[1];
    const CPointD new_end = first_nearer ? crossings[1] : crossings[0];
    *x1 = new_start.x;
    *y1 = new_start.y;
    *x2 = new_end.x;
    *y2 = new_end.y;
    return 3;
  }
  if (count == 1) {
    if (start_out) {
      *x1 = crossings[0].x;
      *y1 = crossings[0].y;
      return 1;
    }
    *x2 = crossings[0].x;
    *y2 = crossings[0].y;
    return 2;
  }
  return 0;
}

int keisan_ln(CPointD upper, CPointD lower, CPointD p, double* distance_along) {
  int side_number = 0;
  for (const Side& side : sides_of(upper, lower)) {
    // A side of zero length keeps its corner as the foot.
    CPointD foot = side.from;
    dcal_asi(side.from.x, side.from.y, side.to.x, side.to.y, p.x, p.y, &foot.x, &foot.y);
    *distance_along = distance(side.from, foot);
    // The first match wins, so the upper-left corner belongs to side 0, at its full height. In a
    // rectangle (0, 0)-(10, 10), the point (10, 4) gives side 2 and distance 6, measured downward
    // from the upper-right corner.
    if (distance(foot, p) < 0.0001) return side_number;
    ++side_number;
  }
  return -1;
}
