#pragma once

// One computed result: a point of the computation frame with its
// diffraction coefficient Kd and its real wave height H.

#include "model/geometry/point.h"

namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

// int(v) truncated toward zero, clamped to the int range (NaN gives 0), so a
// damaged coordinate or a zero cell size never converts out of range.
int truncate_to_int(double v);

// The cell index of a coordinate in the result search grid: one cell of
// `cell_size` metres holds ten index steps.
int result_cell_index(double coordinate, double minimum, double cell_size);

class CCalValue {
 public:
  CPointD GetPoint() const { return m_pt; }
  void SetPoint(double x, double y) { m_pt = CPointD(x, y); }
  double GetKD() const { return m_dKD; }
  void SetKD(double kd) { m_dKD = kd; }
  double GetH() const { return m_dH; }
  // H = Kd x the incident wave height.
  void Ombry(double hh) { m_dH = m_dKD * hh; }
  // Kd for kind 0, H for any other kind.
  double GetKDH(int kind) const { return kind == 0 ? m_dKD : m_dH; }

  int GetIndexX() const { return m_nIndexX; }
  int GetIndexY() const { return m_nIndexY; }
  void SetIndexX(double min_x, double cell_size) {
    m_nIndexX = result_cell_index(m_pt.x, min_x, cell_size);
  }
  void SetIndexY(double min_y, double cell_size) {
    m_nIndexY = result_cell_index(m_pt.y, min_y, cell_size);
  }

  // The point (x, y), then Kd; H and the cell index are not stored.
  void Serialize(platform::ArchiveWriter& ar, int version) const;
  void Serialize(platform::ArchiveReader& ar, int version);

  CPointD m_pt;
  double m_dKD = 0.0;
  double m_dH = 0.0;
  int m_nIndexX = 0;
  int m_nIndexY = 0;
};
