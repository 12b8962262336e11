/*
 * Creates the points of a contour line and gives access to them by index; reads and writes outside
 * the held points yield a default point or do nothing.
 */
#include "model/cont_polyline.h"

#include <algorithm>

// With m_nCount 5 but 3 points allocated, 3 are held.
int CContPolyLine::Held() const { return std::min(m_nCount, static_cast<int>(m_pPoint.size())); }

void CContPolyLine::NewMemPoint() {
  m_pPoint.assign(m_nCount > 0 ? static_cast<std::size_t>(m_nCount) : 0, CContPoint());
}

CContPoint CContPolyLine::GetContPoint(int i) const {
  if (i < 0 || i >= Held()) return CContPoint();
  return m_pPoint[static_cast<std::size_t>(i)];
}

void CContPolyLine::SetContPoint(int i, const CContPoint& point) {
  if (CContPoint* p = PointAt(i)) *p = point;
}

CContPoint* CContPolyLine::PointAt(int i) {
  if (i < 0 || i >= Held()) return nullptr;
  return &m_pPoint[static_cast<std::size_t>(i)];
}
