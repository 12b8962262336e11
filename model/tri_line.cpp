/*
 * Keeps a list of edges, each a pair of value indices, and saves or loads it as a count followed
 * by the pairs. Access outside the stored range reads a default edge or writes nothing.
 */
#include "model/tri_line.h"

#include <algorithm>

#include "model/result_archive.h"
#include "platform/archive.h"

void CTriLine::NewMemTriLine() {
  m_pTriLine.assign(m_nMyCount > 0 ? static_cast<std::size_t>(m_nMyCount) : 0, CTriLineZokusei());
}

// The count and the storage can differ, so the smaller one bounds each access.
int CTriLine::Held() const { return std::min(m_nMyCount, static_cast<int>(m_pTriLine.size())); }

CTriLineZokusei CTriLine::GetTriLine(int i) const {
  if (i < 0 || i >= Held()) return CTriLineZokusei();
  return m_pTriLine[static_cast<std::size_t>(i)];
}

void CTriLine::SetTriLine(int i, const CTriLineZokusei& edge) {
  if (i >= 0 && i < Held()) m_pTriLine[static_cast<std::size_t>(i)] = edge;
}

void CTriLine::Serialize(platform::ArchiveWriter& ar, int /*version*/) const {
  // Entries beyond the storage are written as defaults, so the pairs always match the count.
  const int n = std::max(m_nMyCount, 0);
  ar.put_int32(n);
  for (int i = 0; i < n; ++i) {
    const CTriLineZokusei edge = GetTriLine(i);
    ar.put_int32(edge.m_nPointSt);
    ar.put_int32(edge.m_nPointEd);
  }
}

void CTriLine::Serialize(platform::ArchiveReader& ar, int /*version*/, int value_count) {
  // Two int32 values make 8 bytes per edge; the count is checked before it sizes the storage.
  m_nMyCount = static_cast<int>(ar.get_count(8));
  NewMemTriLine();
  for (CTriLineZokusei& edge : m_pTriLine) {
    edge.m_nPointSt = read_bounded(ar, 0, value_count - 1, "edge start value");
    edge.m_nPointEd = read_bounded(ar, 0, value_count - 1, "edge end value");
  }
}
