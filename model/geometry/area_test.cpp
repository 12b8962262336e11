/*
 * Carries points from the computation frame into the world and tests them there against the
 * polygon; sine, cosine and walk direction are worked out once, at construction.
 */
#include "model/geometry/area_test.h"

#include <cmath>
#include <numbers>

#include "model/geometry/geometry.h"
#include "model/geometry/polygon_tests.h"

// The polygon is kept by pointer, so it must outlive this object, and the direction does not
// follow later changes to it. The angle is negated because dcal_cvt turns by minus its angle.
AreaTest::AreaTest(CPointD origin, double angle, const CPolyLine* polygon)
    : origin_(origin),
      cos_(std::cos(-angle * std::numbers::pi / 180.0)),
      sin_(std::sin(-angle * std::numbers::pi / 180.0)),
      polygon_(polygon),
      direction_(ave_chk_Left_Right(polygon)) {}

CPointD AreaTest::ToWorld(CPointD frame_point) const {
  double x = 0.0;
  double y = 0.0;
  dcal_cvt(frame_point.x, frame_point.y, 0.0, 0.0, cos_, sin_, 1.0, origin_.x, origin_.y, &x, &y);
  return CPointD(x, y);
}

bool AreaTest::Contains(CPointD frame_point) const {
  if (direction_ < 0) return false;
  const CPointD world = ToWorld(frame_point);
  return ave_chk_naigai(world.x, world.y, direction_, polygon_) == 0;
}
