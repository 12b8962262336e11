/*
 * Stores the origin, pitch and node counts of the computation area as given, without checking
 * them, and converts points between world coordinates and the area's frame. Both conversions turn
 * degrees into radians and leave the arithmetic to dcal_cvt.
 */
#include "model/plan/cal_area.h"

#include <cmath>
#include <numbers>

#include "model/geometry/geometry.h"

bool CCalArea::SetPoint(double x, double y) {
  m_ptOrigin = CPointD(x, y);
  return true;
}

bool CCalArea::SetMeshPitch(double pitch) {
  m_dMeshPitch = pitch;
  return true;
}

bool CCalArea::SetMeshCountX(int n) {
  m_nMeshCountX = n;
  return true;
}

bool CCalArea::SetMeshCountY(int n) {
  m_nMeshCountY = n;
  return true;
}

CPointD cal_frame_to_world(const CCalArea& area, double angleDegrees, double u, double v) {
  const double a = angleDegrees * std::numbers::pi / 180.0;
  double x = 0.0;
  double y = 0.0;
  // The angle is negated and the area's origin moves to the later arguments, mirroring
  // world_to_cal_frame; change the two together.
  dcal_cvt(u, v, 0.0, 0.0, std::cos(-a), std::sin(-a), 1.0, area.m_ptOrigin.x, area.m_ptOrigin.y, &x, &y);
  return CPointD(x, y);
}

CPointD world_to_cal_frame(const CCalArea& area, double angleDegrees, CPointD world) {
  const double a = angleDegrees * std::numbers::pi / 180.0;
  double u = 0.0;
  double v = 0.0;
  dcal_cvt(world.x, world.y, area.m_ptOrigin.x, area.m_ptOrigin.y, std::cos(a), std::sin(a), 1.0, 0.0, 0.0, &u, &v);
  return CPointD(u, v);
}
