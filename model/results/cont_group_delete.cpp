// Picking and deleting contour segments. Vertices are never removed: a
// deleted segment is hidden (m_nVisible 0) and the marks are transient.

#include <cmath>

#include "model/geometry/area_test.h"
#include "model/geometry/geometry.h"
#include "model/results/cont_group.h"

// Starting from tol, the search keeps the nearest visible segment. Both outputs stay -1 when
// nothing lies within reach.
void CContGroup::CoLineSearch(double x, double y, double tol, int& line, int& segment) const {
  line = -1;
  segment = -1;
  double best = tol;
  for (int i = 0; i < HeldInUse(); ++i) {
    const CContPolyLine& l = m_pPolyLine[static_cast<std::size_t>(i)];
    for (int j = 0; j + 1 < l.GetCount(); ++j) {
      const CContPoint a = l.GetContPoint(j);
      const CContPoint b = l.GetContPoint(j + 1);
      if (a.m_nVisible == 0) continue;
      if (std::fabs(a.m_pt.x - x) > 2 * tol || std::fabs(a.m_pt.y - y) > 2 * tol) continue;
      double fx = 0.0;
      double fy = 0.0;
      double d = 0.0;
      // On a result of 0 the distance is taken to the point (fx, fy); otherwise the nearer end of
      // the segment counts.
      if (ycal_asi(a.m_pt.x, a.m_pt.y, b.m_pt.x, b.m_pt.y, x, y, &fx, &fy, 0) == 0) {
        d = std::hypot(fx - x, fy - y);
      } else {
        d = std::min(std::hypot(a.m_pt.x - x, a.m_pt.y - y), std::hypot(b.m_pt.x - x, b.m_pt.y - y));
      }
      // The comparison accepts a distance of exactly tol, and among equally near segments the last
      // one wins.
      if (d <= best) {
        best = d;
        line = i;
        segment = j;
      }
    }
  }
}

// Returns 1 when at least one vertex lies inside, else 0. Marks from an earlier call stay set, so
// successive areas add up until AreaDelCanSw or AreaDelData clears them.
int CContGroup::AreaDelSetSw(CPointD origin, double angle, const CPolyLine* polygon) {
  const AreaTest area(origin, angle, polygon);
  int marked = 0;
  for (int i = 0; i < HeldInUse(); ++i) {
    CContPolyLine& l = m_pPolyLine[static_cast<std::size_t>(i)];
    for (int j = 0; CContPoint* p = l.PointAt(j); ++j) {
      if (!area.Contains(p->m_pt)) continue;
      p->m_nDelMark = 1;
      marked = 1;
    }
  }
  return marked;
}

void CContGroup::AreaDelCanSw() {
  // This runs over every held line, including those beyond the count.
  for (CContPolyLine& l : m_pPolyLine) {
    for (CContPoint& p : l.m_pPoint) p.m_nDelMark = 0;
  }
}

void CContGroup::AreaDelData() {
  // A segment disappears only when both its ends lay inside the area.
  for (int i = 0; i < HeldInUse(); ++i) {
    CContPolyLine& l = m_pPolyLine[static_cast<std::size_t>(i)];
    for (int j = 0; CContPoint* p = l.PointAt(j); ++j) {
      const CContPoint* next = l.PointAt(j + 1);
      // The last vertex starts no segment, so only its mark is cleared and its visible flag stays.
      if (next == nullptr) {
        p->m_nDelMark = 0;
        break;
      }
      if (p->m_nDelMark == 0) continue;
      // The walk goes forward, so the next vertex still has its mark when it is tested. Marks 0,
      // 1, 1, 0 hide only the segment from vertex 1 to vertex 2.
      p->m_nDelMark = 0;
      if (next->m_nDelMark != 0) p->m_nVisible = 0;
    }
  }
}
