#pragma once

#include "model/geometry/point.h"

// The most nodes a computation evaluates in one water area, so also the most
// along one side of the computation area.
inline constexpr int kMaxMeshCount = 99999;

// The rectangular computation area and its mesh. Node (i, j) lies at
// (i x pitch, j x pitch) in the computation frame, whose origin is the
// lower-left node and whose axes run along the screen's axes. Node counts
// of -1 mean that no area has been set.
class CCalArea {
 public:
  bool operator==(const CCalArea&) const = default;
  CPointD GetPoint() const { return m_ptOrigin; }
  bool SetPoint(double x, double y);
  double GetMeshPitch() const { return m_dMeshPitch; }
  bool SetMeshPitch(double pitch);
  int GetMeshCountX() const { return m_nMeshCountX; }
  bool SetMeshCountX(int n);
  int GetMeshCountY() const { return m_nMeshCountY; }
  bool SetMeshCountY(int n);

  CPointD m_ptOrigin;
  double m_dMeshPitch = 1.0;
  int m_nMeshCountX = -1;
  int m_nMeshCountY = -1;
};

// World coordinates of the computation-frame point (u, v) for the frame of
// `area` at the screen angle `angleDegrees`.
CPointD cal_frame_to_world(const CCalArea& area, double angleDegrees, double u, double v);

// The computation-frame point of the world point `world` for the frame of
// `area` at the screen angle `angleDegrees`: the inverse of
// cal_frame_to_world.
CPointD world_to_cal_frame(const CCalArea& area, double angleDegrees, CPointD world);
