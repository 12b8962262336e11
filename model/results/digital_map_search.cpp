// Node grid, cell sort and nearest-value searches of the result grid.

#include <algorithm>
#include <cmath>

#include "model/results/digital_map.h"

namespace {

// The mesh node of a coordinate for the pitch p.
int node_of(double coordinate, double pitch) {
  // Rounds to the nearest node, with halves going up: at pitch 10, 15 gives floor(2.001) = 2. The
  // floor keeps this right below zero, where -6 gives floor(-0.099) = -1.
  return truncate_to_int(std::floor(coordinate / pitch + 0.501));
}

// The cell order of two values: x index first, then y index.
int compare_cells(const CCalValue& v, int cx, int cy) {
  // SortIndex and XSearch both rely on this order; the search works only while they agree.
  if (v.m_nIndexX != cx) return v.m_nIndexX < cx ? -1 : 1;
  if (v.m_nIndexY != cy) return v.m_nIndexY < cy ? -1 : 1;
  return 0;
}

}  // namespace

// Refills the node grid with mesh-value indices. Every node is reset to -1 first, even when a
// pitch of 0 ends the work there.
void CDigitalMap::CheckCalMesh(double pitch, CPointD corner1, CPointD corner2) {
  std::fill(m_ppLSsw.begin(), m_ppLSsw.end(), -1);
  if (pitch == 0.0) return;
  // Half a pitch of margin keeps values that lie slightly outside the border but belong to a
  // border node.
  const double widen = std::fabs(pitch) / 2.0;
  const double left = std::min(corner1.x, corner2.x) - widen;
  const double right = std::max(corner1.x, corner2.x) + widen;
  const double bottom = std::min(corner1.y, corner2.y) - widen;
  const double top = std::max(corner1.y, corner2.y) + widen;
  const int mesh_values = std::min(m_nMsCount, HeldValues());
  for (int i = 0; i < mesh_values; ++i) {
    const CPointD p = ValueAt(i).m_pt;
    if (p.x < left || p.x > right || p.y < bottom || p.y > top) continue;
    // Row comes from y and column from x, as in SearchMesh. When two values share a node, the
    // later index replaces the earlier.
    SetLSsw(node_of(p.y, pitch), node_of(p.x, pitch), i);
  }
}

int CDigitalMap::SearchMesh(double x, double y, double pitch) const {
  if (pitch == 0.0) return -1;
  return GetLSsw(node_of(y, pitch), node_of(x, pitch));
}

void CDigitalMap::SortIndex() {
  // Comb sort with the gap rule of the other sorts of the program; only the
  // entries that point to held values take part.
  const int n = std::min(static_cast<int>(m_pPointN.size()), m_nAlCount);
  for (int i = 0; i < n; ++i) {
    // One entry without a held value leaves the whole order unchanged, since the comparison below
    // reads values unchecked.
    if (m_pPointN[static_cast<std::size_t>(i)] < 0 || m_pPointN[static_cast<std::size_t>(i)] >= HeldValues()) return;
  }
  auto greater = [this](int a, int b) {
    const CCalValue& va = ValueAt(a);
    return compare_cells(va, ValueAt(b).m_nIndexX, ValueAt(b).m_nIndexY) > 0;
  };
  int gap = n;
  bool swapped = true;
  // Ends only after a pass at gap 1 without a swap, which proves the order. From n = 14 the gaps
  // run 11 (raised from 10), 8, 6, 4, 3, 2, 1.
  while (gap > 1 || swapped) {
    gap = static_cast<int>(gap / 1.3);
    if (gap < 1) gap = 1;
    if (gap == 9 || gap == 10) gap = 11;
    swapped = false;
    for (int i = 0; i + gap < n; ++i) {
      int& a = m_pPointN[static_cast<std::size_t>(i)];
      int& b = m_pPointN[static_cast<std::size_t>(i + gap)];
      if (greater(a, b)) {
        std::swap(a, b);
        swapped = true;
      }
    }
  }
}

// Binary search over m_pPointN, which SortIndex must have ordered. Returns a position in that
// array, not a value index: for direction 0 the first entry at or after the cell, otherwise the
// first one after it, or the last position if there is none. The caller must check for a match; an
// empty array also gives 0.
int CDigitalMap::XSearch(int cx, int cy, int direction) const {
  int lo = 0;
  int hi = std::min(static_cast<int>(m_pPointN.size()), m_nAlCount) - 1;
  for (;;) {
    const int mid = static_cast<int>((lo + hi) * 0.5);
    if (!(lo < hi)) return mid;
    const int value = m_pPointN[static_cast<std::size_t>(mid)];
    const int order = value >= 0 && value < HeldValues() ? compare_cells(ValueAt(value), cx, cy) : 1;
    const bool move_hi = order > 0 || (order == 0 && direction == 0);
    if (move_hi) {
      hi = hi == mid ? mid - 1 : mid;
    } else {
      lo = lo == mid ? mid + 1 : mid;
    }
  }
}

// Returns the nearest mesh value within tol, limit included, or -1; on equal distances the higher
// index wins.
int CDigitalMap::SelDigitalMap(double x, double y, double tol) const {
  int best = -1;
  double best_distance = 0.0;
  const int mesh_values = std::min(m_nMsCount, HeldValues());
  for (int i = 0; i < mesh_values; ++i) {
    const CPointD p = ValueAt(i).m_pt;
    if (std::fabs(p.x - x) > tol || std::fabs(p.y - y) > tol) continue;
    const double d = std::hypot(p.x - x, p.y - y);
    // The box test above lets corners through: offsets of 0.8 and 0.8 pass for tol 1, but the
    // distance is 1.13.
    if (d > tol) continue;
    if (best < 0 || d <= best_distance) {
      best = i;
      best_distance = d;
    }
  }
  return best;
}
