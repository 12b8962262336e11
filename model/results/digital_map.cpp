/*
 * Manages the arrays of a result map: the values, the draw flags, a point index list and a grid of
 * integers. The counts are set first and the NewMem methods then size the arrays from them. Since
 * a count can change afterwards, the accessors check the index against what is really held; reads
 * outside it give a default and writes are dropped. CalMinMax derives the ranges from the held
 * values and has to be called again when these change.
 */
#include "model/results/digital_map.h"

#include <algorithm>

namespace {

std::size_t size_of(int count) { return count > 0 ? static_cast<std::size_t>(count) : 0; }

// The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
bool within(int i, std::size_t size) { return i >= 0 && static_cast<std::size_t>(i) < size; }

}  // namespace

void CDigitalMap::NewMemValue() { m_pValue.assign(size_of(m_nAlCount), CCalValue()); }

void CDigitalMap::NewMemFlag() { m_pDrawFlag.assign(size_of(m_nMsCount), 0); }

void CDigitalMap::NewMemLSsw() {
  // When either dimension is 0 or less, a grid made earlier stays in place with its old shape.
  if (m_nMxCount <= 0 || m_nMyCount <= 0) return;
  // The shape is kept apart from the counts, so that cells are still found correctly if the counts
  // change before the next allocation.
  m_nLSswRows = m_nMyCount;
  m_nLSswColumns = m_nMxCount;
  // Cells start at -1, the same value GetLSsw returns outside the grid, so a caller cannot tell
  // the two cases apart.
  m_ppLSsw.assign(size_of(m_nMyCount) * size_of(m_nMxCount), -1);
}

void CDigitalMap::DelMemLSsw() {
  m_ppLSsw.clear();
  m_nLSswRows = 0;
  m_nLSswColumns = 0;
}

void CDigitalMap::NewMemPointN() {
  m_pPointN.resize(size_of(m_nAlCount));
  // The list starts as the identity: three points give 0, 1, 2.
  for (std::size_t i = 0; i < m_pPointN.size(); ++i) m_pPointN[i] = static_cast<int>(i);
}

int CDigitalMap::HeldValues() const {
  return std::min(m_nAlCount, static_cast<int>(m_pValue.size()));
}

CCalValue CDigitalMap::GetValue(int i) const {
  if (i >= HeldValues() || i < 0) return CCalValue();
  return m_pValue[static_cast<std::size_t>(i)];
}

void CDigitalMap::SetValue(int i, const CCalValue& value) {
  if (i < HeldValues() && i >= 0) m_pValue[static_cast<std::size_t>(i)] = value;
}

int CDigitalMap::GetLSsw(int row, int column) const {
  if (row < 0 || row >= m_nLSswRows || column < 0 || column >= m_nLSswColumns) return -1;
  // Cells lie row by row. With 4 columns, row 2 and column 1 are found at 2 * 4 + 1 = 9.
  return m_ppLSsw[static_cast<std::size_t>(row) * size_of(m_nLSswColumns) + static_cast<std::size_t>(column)];
}

void CDigitalMap::SetLSsw(int row, int column, int value) {
  if (row < 0 || row >= m_nLSswRows || column < 0 || column >= m_nLSswColumns) return;
  m_ppLSsw[static_cast<std::size_t>(row) * size_of(m_nLSswColumns) + static_cast<std::size_t>(column)] = value;
}

int CDigitalMap::GetPointN(int i) const {
  // The result 0 for a bad index is also a valid entry, so callers need to check the range
  // themselves.
  if (i >= m_nAlCount || !within(i, m_pPointN.size())) return 0;
  return m_pPointN[static_cast<std::size_t>(i)];
}

void CDigitalMap::SetPointN(int i, int v) {
  if (i < m_nAlCount && within(i, m_pPointN.size())) m_pPointN[static_cast<std::size_t>(i)] = v;
}

int CDigitalMap::GetDrawFlag(int i) const {
  if (i >= m_nMsCount || !within(i, m_pDrawFlag.size())) return 0;
  return m_pDrawFlag[static_cast<std::size_t>(i)];
}

void CDigitalMap::SetDrawFlag(int i, int flag) {
  if (i < m_nMsCount && within(i, m_pDrawFlag.size())) m_pDrawFlag[static_cast<std::size_t>(i)] = flag;
}

void CDigitalMap::CalMinMax() {
  // The limits start crossed, so the first value replaces both. A NaN never does, because the
  // running limit is the first argument of std::min and std::max.
  double min_x = kNotSet, min_y = kNotSet, min_kd = kNotSet, min_h = kNotSet;
  double max_x = -kNotSet, max_y = -kNotSet, max_kd = -kNotSet, max_h = -kNotSet;
  for (int i = 0; i < HeldValues(); ++i) {
    const CCalValue& v = ValueAt(i);
    min_x = std::min(min_x, v.m_pt.x);
    max_x = std::max(max_x, v.m_pt.x);
    min_y = std::min(min_y, v.m_pt.y);
    max_y = std::max(max_y, v.m_pt.y);
    min_kd = std::min(min_kd, v.m_dKD);
    max_kd = std::max(max_kd, v.m_dKD);
    // The wave heights must have been computed with Ombry beforehand, or this range describes old
    // or zero heights.
    min_h = std::min(min_h, v.m_dH);
    max_h = std::max(max_h, v.m_dH);
  }
  // A range without values becomes 0 to 0.
  auto settle = [](double& lo, double& hi, double lo_value, double hi_value) {
    // The limits are still crossed only if no usable value was met.
    if (hi_value < lo_value) {
      lo = 0.0;
      hi = 0.0;
    } else {
      lo = lo_value;
      hi = hi_value;
    }
  };
  settle(m_dMinX, m_dMaxX, min_x, max_x);
  settle(m_dMinY, m_dMaxY, min_y, max_y);
  settle(m_dMinKD, m_dMaxKD, min_kd, max_kd);
  settle(m_dMinH, m_dMaxH, min_h, max_h);
}

void CDigitalMap::ClearResults() {
  DelMemFlag();
  DelMemValue();
  DelMemPointN();
  DelMemLSsw();
  // With the counts at 0 as well, the NewMem methods make no elements until new counts are set.
  m_nAlCount = 0;
  m_nMsCount = 0;
  m_nMxCount = 0;
  m_nMyCount = 0;
  m_dMinX = m_dMinY = m_dMinKD = m_dMinH = 0.0;
  m_dMaxX = m_dMaxY = m_dMaxKD = m_dMaxH = 0.0;
  m_dHH = 0.0;
}
