#pragma once

#include "model/geometry/point.h"

// The set-up of the digitiser sheet: the world point given to the sheet's
// base point, the digitiser reading of that point (0.1 mm units), the
// sheet's rotation and the scale of the digitised drawing. Not saved.
class CTablet {
 public:
  int GetTablet(CPointD& origin, CPointD& reference, double& angle, int& scale) const;
  int SetTablet(const CPointD& origin, const CPointD& reference, double angle, int scale);

  CPointD m_ptOrigin;
  CPointD m_ptRef;
  double m_dAngle = 0.0;
  int m_nScale = 1000;
};
