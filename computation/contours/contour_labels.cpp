/*
 * Carries height labels across a regeneration of contour lines: Hgtpos_Set records visible labels
 * as segments with their line's height, and Hgtpos_Cal marks the segments of the new lines that
 * match them.
 */
#include "computation/contours/contour_labels.h"

#include <cmath>

#include "model/results/cont_group.h"

namespace {

constexpr double kSame = 0.0001;

bool same(CPointD a, CPointD b) { return std::fabs(a.x - b.x) <= kSame && std::fabs(a.y - b.y) <= kSame; }

}  // namespace

std::vector<CContHgtPos> Hgtpos_Set(const CContGroup& group) {
  std::vector<CContHgtPos> labels;
  for (int i = 0; i < group.GetmyCount(); ++i) {
    const int n = group.PGetCount(i);
    // A line's last point starts no segment, so a label there is not recorded.
    for (int j = 0; j + 1 < n; ++j) {
      const CContPoint p = group.PGetContPoint(i, j);
      if (p.m_nLabel != 1 || p.m_nVisible != 1) continue;
      CContHgtPos label;
      label.SetSP(p.m_pt);
      label.SetEP(group.PGetContPoint(i, j + 1).m_pt);
      label.SetZ(group.PGetZ(i));
      labels.push_back(label);
    }
  }
  return labels;
}

void Hgtpos_Cal(CContGroup& group, const std::vector<CContHgtPos>& labels) {
  for (const CContHgtPos& label : labels) {
    bool placed = false;
    for (int i = 0; i < group.GetmyCount() && !placed; ++i) {
      if (std::fabs(group.PGetZ(i) - label.GetZ()) > kSame) continue;
      const int n = group.PGetCount(i);
      for (int j = 0; j + 1 < n && !placed; ++j) {
        CContPoint p = group.PGetContPoint(i, j);
        const CPointD q = group.PGetContPoint(i, j + 1).m_pt;
        // The new line may run the other way: a label from A to B also matches B to A, and the
        // flag then goes on B. Only the first match is marked; a label without one is dropped.
        if ((same(p.m_pt, label.GetSP()) && same(q, label.GetEP())) ||
            (same(p.m_pt, label.GetEP()) && same(q, label.GetSP()))) {
          p.m_nLabel = 1;
          group.PSetContPoint(i, j, p);
          placed = true;
        }
      }
    }
  }
}
