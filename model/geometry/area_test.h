#pragma once

// Tests points of the computation frame against a user polygon, which is
// drawn in world coordinates: each point is turned back by the screen angle
// about the frame's origin, moved to the computation-area origin and tested
// with the walk direction that makes the polygon's walk clockwise.

#include "model/geometry/point.h"

class CPolyLine;

class AreaTest {
 public:
  // `angle` is the screen angle in degrees.
  AreaTest(CPointD origin, double angle, const CPolyLine* polygon);

  CPointD ToWorld(CPointD frame_point) const;
  bool Contains(CPointD frame_point) const;

 private:
  CPointD origin_;
  double cos_;
  double sin_;
  const CPolyLine* polygon_;
  int direction_;
};
