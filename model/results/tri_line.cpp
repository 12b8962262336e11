/*
 * Holds the edge list and moves it to and from the companion file. A count and an array are kept
 * separately, so access goes through the smaller of the two. Only the end indices are stored; cell
 * indices and lengths stay at 0 after reading until rebuild_results fills them.
 */
#include "model/results/tri_line.h"

#include <algorithm>
#include <string>

#include "model/results/result_archive.h"
#include "platform/archive.h"

void CTriLineZokusei::Serialize(platform::ArchiveWriter& ar) const {
  ar.put_int32(m_nPointSt);
  ar.put_int32(m_nPointEd);
}

void CTriLineZokusei::Serialize(platform::ArchiveReader& ar) {
  m_nPointSt = ar.get_int32();
  m_nPointEd = ar.get_int32();
}

void CTriLine::NewMemTriLine() {
  m_pTriLine.assign(m_nMyCount > 0 ? static_cast<std::size_t>(m_nMyCount) : 0, CTriLineZokusei());
}

int CTriLine::Held() const { return std::min(m_nMyCount, static_cast<int>(m_pTriLine.size())); }

CTriLineZokusei CTriLine::GetTriLine(int i) const {
  if (i < 0 || i >= Held()) return CTriLineZokusei();
  return m_pTriLine[static_cast<std::size_t>(i)];
}

void CTriLine::SetTriLine(int i, const CTriLineZokusei& edge) {
  if (i >= 0 && i < Held()) m_pTriLine[static_cast<std::size_t>(i)] = edge;
}

// Writes the full count even when the array has been freed, with default edges in the gaps; a
// negative count is written as 0.
void CTriLine::Serialize(platform::ArchiveWriter& ar, int /*version*/) const {
  const int n = std::max(m_nMyCount, 0);
  ar.put_int32(n);
  for (int i = 0; i < n; ++i) GetTriLine(i).Serialize(ar);
}

void CTriLine::Serialize(platform::ArchiveReader& ar, int /*version*/, int value_count) {
  // 8 is the stored size of one edge, two 32-bit indices.
  m_nMyCount = static_cast<int>(ar.get_count(8));
  NewMemTriLine();
  for (CTriLineZokusei& edge : m_pTriLine) {
    edge.Serialize(ar);
    // Both ends must be values of the grid.
    for (int end : {edge.m_nPointSt, edge.m_nPointEd}) {
      if (end < 0 || end >= value_count) throw_damaged(ar, "edge end out of range: " + std::to_string(end));
    }
  }
}
