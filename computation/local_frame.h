#pragma once

#include "model/geometry/point.h"
#include "model/plan/cal_area.h"

// The computation frame of a computation area at a screen rotation:
// world points to local ones and mesh nodes to world ones.
class LocalFrame {
 public:
  LocalFrame(const CCalArea& area, double angleDegrees);

  // R(-angle) (w - origin).
  CPointD ToLocal(const CPointD& world) const;
  // The world position of mesh node (i, j).
  CPointD NodeWorld(int i, int j) const;

 private:
  CCalArea m_area;
  double m_angle;
  double m_cos;
  double m_sin;
};
