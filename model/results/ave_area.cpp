/*
 * Manages the averaging areas: the polygons, which it owns, and two arrays with an average and a
 * position per index. m_nMyMaxCount sets the size of the arrays and m_nMyCount how many entries
 * can be read. Polygons and values are removed separately, DelAveArea taking out the polygon and
 * DelAveragePos closing the gap in both arrays. SelAveArea finds the polygon whose outline passes
 * nearest to a picked position.
 */
#include "model/results/ave_area.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/geometry.h"

namespace {

// A negative number becomes 0 here, as a plain cast to size_t would wrap to a huge size.
std::size_t slots(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

}  // namespace

CAveArea::CAveArea() {
  NewMemAverage();
  NewMemAvePos();
}

CAveArea::CAveArea(const CAveArea& other)
    : m_nMyCount(other.m_nMyCount),
      m_nMyMaxCount(other.m_nMyMaxCount),
      m_nStep(other.m_nStep),
      m_pAverage(other.m_pAverage),
      m_pAvePos(other.m_pAvePos) {
  m_polygons.reserve(other.m_polygons.size());
  // Each polygon is cloned, so a pointer obtained from the source object matches nothing in the
  // copy.
  for (const std::unique_ptr<CPolyLine>& p : other.m_polygons)
    m_polygons.push_back(p ? std::make_unique<CPolyLine>(*p) : nullptr);
}

CAveArea& CAveArea::operator=(const CAveArea& other) {
  // The full copy is built before this object is touched, so a failed allocation while copying
  // leaves it unchanged.
  if (this != &other) *this = CAveArea(other);
  return *this;
}

void CAveArea::DelAveArea(const CPolyLine* polygon) {
  if (polygon == nullptr) return;
  // The match is by address, not by points; erasing destroys the polygon, and the caller's pointer
  // must not be used afterwards.
  auto it = std::find_if(m_polygons.begin(), m_polygons.end(),
                         [polygon](const std::unique_ptr<CPolyLine>& p) { return p.get() == polygon; });
  if (it != m_polygons.end()) m_polygons.erase(it);
}

const CPolyLine* CAveArea::GetNextPoly(ListPosition& position) const {
  const CPolyLine* polygon = PolygonAt(position.Index());
  const int next = position.Index() + 1;
  // With 3 polygons, the call at position 2 returns the last one and leaves the position at none,
  // which ends the walk.
  position = position.IsNone() || next >= GetCount() ? ListPosition() : ListPosition(next);
  return polygon;
}

const CPolyLine* CAveArea::PolygonAt(int i) const {
  if (i < 0 || i >= GetCount()) return nullptr;
  return m_polygons[static_cast<std::size_t>(i)].get();
}

void CAveArea::NewMemAverage() { m_pAverage.assign(slots(m_nMyMaxCount), 0.0); }

void CAveArea::NewMemAvePos() { m_pAvePos.assign(slots(m_nMyMaxCount), CPointD()); }

void CAveArea::ExtMemAverage() {
  // The caller raises m_nMyMaxCount first. Unlike NewMemAverage, resize keeps the entries in use
  // and sets only the added ones to 0.0.
  if (m_nMyMaxCount > m_nMyCount) m_pAverage.resize(slots(m_nMyMaxCount), 0.0);
}

void CAveArea::ExtMemAvePos() {
  if (m_nMyMaxCount > m_nMyCount) m_pAvePos.resize(slots(m_nMyMaxCount), CPointD());
}

double CAveArea::GetAverage(int i) const {
  if (i < 0 || i >= m_nMyCount || slots(i) >= m_pAverage.size()) return 0.0;
  return m_pAverage[slots(i)];
}

void CAveArea::SetAverage(int i, double v) {
  // Writing is bounded by the maximum but reading by the count, so a value can be stored before
  // m_nMyCount is raised and reads as 0.0 until then.
  if (i >= 0 && i < m_nMyMaxCount && slots(i) < m_pAverage.size()) m_pAverage[slots(i)] = v;
}

CPointD CAveArea::GetAvePos(int i) const {
  if (i < 0 || i >= m_nMyCount || slots(i) >= m_pAvePos.size()) return CPointD();
  return m_pAvePos[slots(i)];
}

void CAveArea::CalAvePos(int i, const CPolyLine* polygon) {
  if (i < 0 || i >= m_nMyMaxCount || slots(i) >= m_pAvePos.size()) return;
  // The position is the middle of the bounding box, not the centroid: points (0,0), (10,0), (0,4)
  // give (5,2). The repeated closing point therefore has no effect.
  CPointD centre;
  if (polygon != nullptr && polygon->GetCount() > 0) {
    const std::vector<CPointD>& pts = polygon->Points();
    auto [min_x, max_x] = std::minmax_element(pts.begin(), pts.end(),
                                              [](CPointD a, CPointD b) { return a.x < b.x; });
    auto [min_y, max_y] = std::minmax_element(pts.begin(), pts.end(),
                                              [](CPointD a, CPointD b) { return a.y < b.y; });
    centre = CPointD((min_x->x + max_x->x) / 2.0, (min_y->y + max_y->y) / 2.0);
  }
  m_pAvePos[slots(i)] = centre;
}

void CAveArea::DelAveragePos(int i) {
  // The smallest of the three sizes keeps the shift inside both arrays. With 4 entries and i = 1,
  // entries 2 and 3 move to 1 and 2, and entry 3 is cleared.
  const int used = std::min({m_nMyCount, static_cast<int>(m_pAverage.size()), static_cast<int>(m_pAvePos.size())});
  if (i < 0 || i >= used) return;
  std::copy(m_pAverage.begin() + i + 1, m_pAverage.begin() + used, m_pAverage.begin() + i);
  std::copy(m_pAvePos.begin() + i + 1, m_pAvePos.begin() + used, m_pAvePos.begin() + i);
  m_pAverage[slots(used - 1)] = 0.0;
  m_pAvePos[slots(used - 1)] = CPointD();
  --m_nMyCount;
}

const CPolyLine* CAveArea::SelAveArea(double x, double y, double tol, int& index) const {
  const CPolyLine* found = nullptr;
  // The index is 0 both for the first polygon and for no hit, so callers must go by the returned
  // pointer.
  index = 0;
  double limit = tol;
  double best = tol * tol;
  for (int k = 0; k < GetCount(); ++k) {
    const CPolyLine* polygon = PolygonAt(k);
    if (!IsArea(polygon)) continue;
    const std::vector<CPointD>& pts = polygon->Points();
    for (std::size_t s = 0; s + 1 < pts.size(); ++s) {
      // Shifting the ends so that the picked position is the origin makes the squared distance
      // simply fx * fx + fy * fy.
      const double ax = pts[s].x - x, ay = pts[s].y - y;
      const double bx = pts[s + 1].x - x, by = pts[s + 1].y - y;
      // Both ends beyond the limit on one side: the side cannot come nearer.
      if ((ax > limit && bx > limit) || (ax < -limit && bx < -limit) || (ay > limit && by > limit) ||
          (ay < -limit && by < -limit)) {
        continue;
      }
      double fx = 0.0;
      double fy = 0.0;
      double d2 = 0.0;
      if (ycal_asi(ax, ay, bx, by, 0.0, 0.0, &fx, &fy, 0) == 0) {
        d2 = fx * fx + fy * fy;
      } else {
        d2 = std::min(ax * ax + ay * ay, bx * bx + by * by);
      }
      if (d2 <= best) {
        best = d2;
        found = polygon;
        index = k;
        // The limit shrinks with the best hit so that the quick test above skips more sides: after
        // a side at squared distance 9, it drops to 3.
        limit = std::sqrt(d2);
      }
    }
  }
  return found;
}
