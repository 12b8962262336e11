/*
 * Hands the digitiser set-up in and out as one group of four values, kept unchanged; both calls
 * return 1.
 */
#include "model/plan/tablet.h"

int CTablet::GetTablet(CPointD& origin, CPointD& reference, double& angle, int& scale) const {
  origin = m_ptOrigin;
  reference = m_ptRef;
  angle = m_dAngle;
  scale = m_nScale;
  return 1;
}

int CTablet::SetTablet(const CPointD& origin, const CPointD& reference, double angle, int scale) {
  m_ptOrigin = origin;
  m_ptRef = reference;
  m_dAngle = angle;
  m_nScale = scale;
  return 1;
}
