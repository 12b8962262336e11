/*
 * Holds the contour levels and ranges for two result kinds and derives two mesh distances. The
 * extra levels are sized from the count, so SetElseCnt must come before SetEList or NewMemEList;
 * changing the count alone leaves the held levels as they are.
 */
#include "model/results/cont_para.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/results/result_archive.h"
#include "platform/archive.h"

const double* CContPara::GetEList(int kind) const {
  const std::vector<double>& levels = m_pEList[Slot(kind)];
  return levels.empty() ? nullptr : levels.data();
}

void CContPara::SetEList(int kind, const double* levels) {
  const int n = GetElseCnt(kind);
  if (n <= 0 || levels == nullptr) return;
  // The caller's array must hold at least n values, as nothing here can check its length.
  m_pEList[Slot(kind)].assign(levels, levels + n);
}

void CContPara::NewMemEList(int kind) {
  m_pEList[Slot(kind)].assign(static_cast<std::size_t>(std::max(GetElseCnt(kind), 0)), 0.0);
}

void CContPara::CalMaxLength(double e, double p) {
  const double longer = std::max(e, p);
  // The length is 1.3 times the diagonal of a rectangle with sides max(e, p) and p. For e = 1 and
  // p = 1 this is about 1.84, and for e = 2 and p = 1 about 2.91.
  m_dMaxLength = 1.3 * std::sqrt(longer * longer + p * p);
}

// For e = 9 and p = 18 the clearance is 0.5.
void CContPara::Ombryanare(double e, double p) { m_dHanare = std::min(e, p) / 18.0; }

void CContPara::Serialize(platform::ArchiveWriter& ar, int /*version*/) const {
  ar.put_double(m_dMaxLength);
  ar.put_double(m_dHanare);
  for (int k = 0; k < 2; ++k) {
    ar.put_double(m_dZ1[k]);
    ar.put_double(m_dZ2[k]);
    ar.put_double(m_dPitch[k]);
    const int n = std::max(m_nElseCnt[k], 0);
    ar.put_int32(n);
    for (int i = 0; i < n; ++i) {
      const std::size_t at = static_cast<std::size_t>(i);
      // Levels missing from the array are written as 0, so that n values always follow the count.
      ar.put_double(at < m_pEList[k].size() ? m_pEList[k][at] : 0.0);
    }
  }
  for (int k = 0; k < 2; ++k) {
    ar.put_double(m_dClrR1[k]);
    ar.put_double(m_dClrR2[k]);
  }
}

void CContPara::Serialize(platform::ArchiveReader& ar, int version) {
  m_dMaxLength = ar.get_double();
  m_dHanare = ar.get_double();
  for (int k = 0; k < 2; ++k) {
    m_dZ1[k] = ar.get_double();
    m_dZ2[k] = ar.get_double();
    m_dPitch[k] = ar.get_double();
    m_nElseCnt[k] = static_cast<int>(ar.get_count(8));
    m_pEList[k].resize(static_cast<std::size_t>(m_nElseCnt[k]));
    for (double& level : m_pEList[k]) level = ar.get_double();
  }
  // For version 1 or lower no colour ranges are read, and the members keep their present values.
  if (version > 1) {
    for (int k = 0; k < 2; ++k) {
      m_dClrR1[k] = ar.get_double();
      m_dClrR2[k] = ar.get_double();
    }
  }
}
