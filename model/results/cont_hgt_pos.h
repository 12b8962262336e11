#pragma once

// A kept height label while contours are regenerated: the labelled
// segment's ends and the contour value.

#include "model/geometry/point.h"

class CContHgtPos {
 public:
  CPointD GetSP() const { return m_ptSP; }
  void SetSP(CPointD p) { m_ptSP = p; }
  CPointD GetEP() const { return m_ptEP; }
  void SetEP(CPointD p) { m_ptEP = p; }
  double GetZ() const { return m_dZ; }
  void SetZ(double z) { m_dZ = z; }

  CPointD m_ptSP;
  CPointD m_ptEP;
  double m_dZ = 0.0;
};
