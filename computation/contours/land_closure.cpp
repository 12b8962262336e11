/*
 * Closes a coastline chain into a polygon by going round the outside of the area's rectangle from
 * its exit to its entry. Sides are numbered 0 at least x, 1 at greatest y, 2 at greatest x and 3
 * at least y, and the path follows them in rising order. Both ends are first placed on a side,
 * with a border point added where needed. The entry side is then raised by 4 when the path must
 * pass from side 3 to side 0, which is why the corners are stored twice round.
 */
#include "computation/contours/land_closure.h"

#include <algorithm>
#include <array>

#include "model/geometry/gamen.h"
#include "model/geometry/rectangle_geometry.h"
#include "model/plan/cal_area.h"

namespace {

CPointD pushed(CPointD p, int side) {
  // The side may have been raised by 4 to as much as 7, so it is reduced to 0 to 3 first.
  switch (side % 4) {
    case 0: return CPointD(p.x - kOutlinePush, p.y);
    case 1: return CPointD(p.x, p.y + kOutlinePush);
    case 2: return CPointD(p.x + kOutlinePush, p.y);
    default: return CPointD(p.x, p.y - kOutlinePush);
  }
}

// The pushed corners, each the end of the side with its number, twice round.
std::array<CPointD, 8> pushed_corners(const AreaRectangle& a) {
  const double left = a.lower.x - kOutlinePush;
  const double right = a.upper.x + kOutlinePush;
  const double low = a.lower.y - kOutlinePush;
  const double high = a.upper.y + kOutlinePush;
  const std::array<CPointD, 4> round{CPointD(left, high), CPointD(right, high), CPointD(right, low), CPointD(left, low)};
  return {round[0], round[1], round[2], round[3], round[0], round[1], round[2], round[3]};
}

// The border point nearest to p (p held to the rectangle first).
CPointD nearest_border_point(const AreaRectangle& a, CPointD p) {
  p.x = std::clamp(p.x, a.lower.x, a.upper.x);
  p.y = std::clamp(p.y, a.lower.y, a.upper.y);
  // The gaps stand in side order, so the index of the least one is the side number; on a tie the
  // lower number wins.
  const std::array<double, 4> gap{p.x - a.lower.x, a.upper.y - p.y, a.upper.x - p.x, p.y - a.lower.y};
  const int side = static_cast<int>(std::min_element(gap.begin(), gap.end()) - gap.begin());
  if (side == 0) return CPointD(a.lower.x, p.y);
  if (side == 1) return CPointD(p.x, a.upper.y);
  if (side == 2) return CPointD(a.upper.x, p.y);
  return CPointD(p.x, a.lower.y);
}

// The side carrying p and p's distance along it; a point off the border is
// joined to the border first (at the front or the back of `points`).
int side_of_end(const AreaRectangle& a, std::vector<CPointD>& points, bool entry, double& distance) {
  CPointD p = entry ? points.front() : points.back();
  int side = keisan_ln(a.upper, a.lower, p, &distance);
  if (side >= 0) return side;
  p = nearest_border_point(a, p);
  if (entry) {
    points.insert(points.begin(), p);
  } else {
    points.push_back(p);
  }
  side = keisan_ln(a.upper, a.lower, p, &distance);
  return side >= 0 ? side : 0;
}

}  // namespace

AreaRectangle area_rectangle_of(const CCalArea& area, double angle, const CGamen& screen) {
  const double p = area.GetMeshPitch();
  CPointD a = cal_frame_to_world(area, angle, 0.0, 0.0);
  CPointD b = cal_frame_to_world(area, angle, (area.GetMeshCountX() - 1) * p, (area.GetMeshCountY() - 1) * p);
  screen.Cnv_K_to_G(a.x, a.y);
  screen.Cnv_K_to_G(b.x, b.y);
  // The transform may turn or flip the axes, so either node can have the larger x or y, and the
  // corners are chosen per coordinate.
  return AreaRectangle{CPointD(std::max(a.x, b.x), std::max(a.y, b.y)), CPointD(std::min(a.x, b.x), std::min(a.y, b.y))};
}

void close_around_area(const AreaRectangle& area, std::vector<CPointD>& points) {
  if (points.empty()) return;
  double d_in = 0.0;
  double d_out = 0.0;
  int s_in = side_of_end(area, points, true, d_in);
  const int s_out = side_of_end(area, points, false, d_out);
  // Read after both side_of_end calls, since these may have added a new first or last point.
  const CPointD entry = points.front();
  const CPointD exit = points.back();
  // With both ends on one side and the entry at the smaller distance, the path has to go right
  // round and takes four corners: side 2 becomes 6 and corners 2 to 5 are added. Otherwise the
  // path stays on that side without a corner.
  if (s_in == s_out && d_in < d_out) s_in += 4;
  // An exit on side 3 and an entry on side 1 make s_in 5, so corners 3 and 4 are added, the ends
  // of sides 3 and 0.
  if (s_in < s_out) s_in += 4;
  const std::array<CPointD, 8> corners = pushed_corners(area);
  points.push_back(pushed(exit, s_out));
  for (int c = s_out; c < s_in; ++c) points.push_back(corners[static_cast<std::size_t>(c)]);
  points.push_back(pushed(entry, s_in));
  points.push_back(entry);
}
