/*
 * Gives access to contour lines by index over an array that can be shorter than the counts say.
 * Reads go through Used and fall back to zero or empty values, while writes other than single
 * vertices go through Writable, which makes the line on demand. A line is built by setting its
 * count, then allocating its vertices, then writing them, all below a capacity set beforehand. The
 * caller raises m_nMyCount, and until then a written line reads as empty.
 */
#include "model/results/cont_group.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/results/result_archive.h"
#include "platform/archive.h"

const CContPolyLine* CContGroup::Used(int i) const {
  if (i < 0 || i >= m_nMyCount || i >= static_cast<int>(m_pPolyLine.size())) return nullptr;
  return &m_pPolyLine[static_cast<std::size_t>(i)];
}

CContPolyLine* CContGroup::Writable(int i) {
  if (i < 0 || i >= m_nMyMaxCount) return nullptr;
  const std::size_t at = static_cast<std::size_t>(i);
  // Growing the array can move every line, so pointers and PHeldPoints spans taken earlier must
  // not be used after a write that reaches a new index.
  if (at >= m_pPolyLine.size()) m_pPolyLine.resize(at + 1);
  return &m_pPolyLine[at];
}

int CContGroup::HeldInUse() const {
  // With 5 lines counted and 3 held the result is 3; a negative count gives 0.
  return std::max(0, std::min(m_nMyCount, static_cast<int>(m_pPolyLine.size())));
}

int CContGroup::PGetCount(int i) const {
  const CContPolyLine* line = Used(i);
  return line ? line->GetCount() : 0;
}

void CContGroup::PSetCount(int i, int n) {
  if (CContPolyLine* line = Writable(i)) line->SetCount(n);
}

void CContGroup::PNewMemPoint(int i) {
  if (CContPolyLine* line = Writable(i)) line->NewMemPoint();
}

long CContGroup::PGetId(int i) const {
  const CContPolyLine* line = Used(i);
  return line ? line->m_nId : 0;
}

double CContGroup::PGetZ(int i) const {
  const CContPolyLine* line = Used(i);
  return line ? line->GetZ() : 0.0;
}

void CContGroup::PSetZ(int i, double z) {
  if (CContPolyLine* line = Writable(i)) line->SetZ(z);
}

CContPoint CContGroup::PGetContPoint(int i, int j) const {
  const CContPolyLine* line = Used(i);
  return line ? line->GetContPoint(j) : CContPoint();
}

void CContGroup::PSetContPoint(int i, int j, const CContPoint& point) {
  // No line is made here, since a new one would have no vertices to overwrite. PNewMemPoint must
  // have run for line i.
  if (i < 0 || i >= m_nMyMaxCount || i >= static_cast<int>(m_pPolyLine.size())) return;
  m_pPolyLine[static_cast<std::size_t>(i)].SetContPoint(j, point);
}

void CContGroup::ExtMemPolyLine() {
  m_nMyMaxCount += m_nIncCnt;
  // The raised capacity stays in force on this early return; only the array is left untouched.
  if (m_nMyMaxCount <= 0 || m_nMyMaxCount <= m_nMyCount) return;
  // The new array keeps the lines in use that have vertices; every other
  // line of it starts empty.
  const int keep = HeldInUse();
  m_pPolyLine.resize(static_cast<std::size_t>(keep));
  for (CContPolyLine& line : m_pPolyLine) {
    // A line without vertices also loses its count, value and identity here.
    if (!line.HasPoints()) line = CContPolyLine();
  }
}

void CContGroup::ClearResults() {
  DelMemPolyLine();
  m_nMyCount = 0;
  m_nMyMaxCount = 0;
  m_dMinKDH = 0.0;
  m_dMaxKDH = 0.0;
}

void CContGroup::Serialize(platform::ArchiveWriter& ar, int /*version*/) const {
  ar.put_int32(m_nMyCount);
  ar.put_int32(m_nMyMaxCount);
  ar.put_int32(m_nIncCnt);
  for (int i = 0; i < m_nMyCount; ++i) {
    if (const CContPolyLine* line = Used(i)) {
      line->Serialize(ar);
    } else {
      // A counted line that is not held is written as an empty one, so the reader finds exactly
      // m_nMyCount records.
      CContPolyLine().Serialize(ar);
    }
  }
}

void CContGroup::Serialize(platform::ArchiveReader& ar, int /*version*/) {
  constexpr int kMax = std::numeric_limits<int>::max();
  const int count = read_bounded(ar, 0, kMax, "contour line count");
  // The count is the lower bound for the capacity, because Writable refuses any line at or beyond
  // the capacity.
  const int capacity = read_bounded(ar, count, kMax, "contour line capacity");
  const int step = ar.get_int32();
  // Every line in use takes at least its vertex count and its value.
  require_bytes(ar, static_cast<std::uint64_t>(count) * 12, "contour lines");
  m_nMyCount = count;
  m_nMyMaxCount = capacity;
  m_nIncCnt = step;
  NewMemPolyLine();
  m_pPolyLine.resize(static_cast<std::size_t>(count));
  for (CContPolyLine& line : m_pPolyLine) line.Serialize(ar);
}
