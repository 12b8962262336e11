// Averaging of result values over a user polygon and the area deletion of
// digital-map values.

#include <algorithm>
#include <cmath>

#include "model/geometry/area_test.h"
#include "model/numbers/rounding.h"
#include "model/results/digital_map.h"

// Method 2 gives the root mean square, any other nonzero method the arithmetic mean: 3 and 4 give
// about 3.536 against 3.5. Each value passes through ymarume before it is summed, so the raw
// values are not what is averaged.
double CDigitalMap::CalAverage(int kind, int method, CPointD origin, double angle,
                               const CPolyLine* polygon) const {
  if (method == 0) return 0.0;
  const AreaTest area(origin, angle, polygon);
  double sum = 0.0;
  int n = 0;
  const int mesh_values = std::min(m_nMsCount, HeldValues());
  for (int i = 0; i < mesh_values; ++i) {
    const CCalValue& v = ValueAt(i);
    if (!area.Contains(v.m_pt)) continue;
    const double value = ymarume(v.GetKDH(kind), 2);
    sum += method == 2 ? value * value : value;
    ++n;
  }
  // No mesh value inside gives 0, the same result as method 0, and avoids the division by zero.
  if (n == 0) return 0.0;
  return method == 2 ? ymarume(std::sqrt(sum / n), 3) : ymarume(sum / n, 3);
}

// First step of a two-step deletion: flags go from 1 to 2 here, then AreaDelCanSw restores 1 or
// AreaDelData makes them 0. Returns 1 if anything was marked, not a count.
int CDigitalMap::AreaDelSetSw(CPointD origin, double angle, const CPolyLine* polygon) {
  const AreaTest area(origin, angle, polygon);
  int marked = 0;
  const int mesh_values = std::min({m_nMsCount, HeldValues(), static_cast<int>(m_pDrawFlag.size())});
  for (int i = 0; i < mesh_values; ++i) {
    int& flag = m_pDrawFlag[static_cast<std::size_t>(i)];
    // Flags already 0 are passed over; marking them would let a cancel bring deleted values back.
    if (flag == 0 || !area.Contains(ValueAt(i).m_pt)) continue;
    flag = 2;
    marked = 1;
  }
  return marked;
}

void CDigitalMap::AreaDelCanSw() {
  for (int& flag : m_pDrawFlag) {
    if (flag == 2) flag = 1;
  }
}

void CDigitalMap::AreaDelData() {
  for (int& flag : m_pDrawFlag) {
    if (flag == 2) flag = 0;
  }
}
