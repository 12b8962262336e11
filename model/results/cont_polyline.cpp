/*
 * Stores the vertices of a contour line and guards access to them. The count is set first and
 * NewMemPoint then makes the array to match; until that happens the two can differ, so access by
 * index is limited by Held.
 */
#include "model/results/cont_polyline.h"

#include <algorithm>
#include <atomic>

#include "platform/archive.h"

// A count of 5 over 3 vertices gives 3. A negative count stays negative, and every index is then
// refused.
int CContPolyLine::Held() const { return std::min(m_nCount, static_cast<int>(m_pPoint.size())); }

namespace {

long new_contour_line_id() {
  // The counter is atomic so that threads cannot draw the same number, and it starts at 1 because
  // 0 means no identity.
  static std::atomic<long> next{1};
  return next++;
}

}  // namespace

void CContPolyLine::NewMemPoint() {
  m_pPoint.assign(m_nCount > 0 ? static_cast<std::size_t>(m_nCount) : 0, CContPoint());
  m_nId = new_contour_line_id();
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

void CContPoint::Serialize(platform::ArchiveWriter& ar) const {
  ar.put_double(m_pt.x);
  ar.put_double(m_pt.y);
  ar.put_int32(m_nLabel);
  ar.put_int32(m_nVisible);
}

void CContPoint::Serialize(platform::ArchiveReader& ar) {
  m_pt.x = ar.get_double();
  m_pt.y = ar.get_double();
  m_nLabel = ar.get_int32();
  m_nVisible = ar.get_int32();
}

void CContPolyLine::Serialize(platform::ArchiveWriter& ar) const {
  const int n = std::max(m_nCount, 0);
  ar.put_int32(n);
  ar.put_double(m_dZ);
  // GetContPoint supplies default vertices past the held ones, which keeps the record as long as
  // its count.
  for (int j = 0; j < n; ++j) GetContPoint(j).Serialize(ar);
}

void CContPolyLine::Serialize(platform::ArchiveReader& ar) {
  // Each vertex takes 24 bytes; the value comes first.
  m_nCount = static_cast<int>(ar.get_count(24));
  m_dZ = ar.get_double();
  // The count must be read before this call, which sizes the array from it.
  NewMemPoint();
  for (CContPoint& p : m_pPoint) p.Serialize(ar);
}
