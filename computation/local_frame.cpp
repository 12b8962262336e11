/*
 * Converts between world coordinates and the mesh frame of a computation area, with ToLocal
 * reusing the sine and cosine the constructor derives from degrees, while NodeWorld hands the
 * angle in degrees on to cal_frame_to_world.
 */
#include "computation/local_frame.h"

#include <cmath>
#include <numbers>

#include "model/geometry/geometry.h"

LocalFrame::LocalFrame(const CCalArea& area, double angleDegrees)
    : m_area(area),
      m_angle(angleDegrees),
      m_cos(std::cos(angleDegrees * std::numbers::pi / 180.0)),
      m_sin(std::sin(angleDegrees * std::numbers::pi / 180.0)) {}

CPointD LocalFrame::ToLocal(const CPointD& world) const {
  CPointD local;
  dcal_cvt(world.x, world.y, m_area.GetPoint().x, m_area.GetPoint().y, m_cos, m_sin, 1.0, 0.0, 0.0, &local.x, &local.y);
  return local;
}

CPointD LocalFrame::NodeWorld(int i, int j) const {
  return cal_frame_to_world(m_area, m_angle, i * m_area.GetMeshPitch(), j * m_area.GetMeshPitch());
}
