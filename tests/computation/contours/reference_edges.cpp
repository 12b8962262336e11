/*
 * Works out the triangulation's edge list by brute force, for comparison edge by edge, order
 * included. mesh() links neighbouring nodes and marks those with no boundary value near them as
 * free; sweep() then moves a window over the area and joins the remaining values, with test()
 * deciding on each pair. Edges near the window are in `active`, the others wait in `holding`. The
 * order of pushes, and of removals that move the last entry into the gap, shapes the result and
 * must be kept.
 */
#include "tests/computation/contours/reference_edges.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/geometry.h"
#include "model/results/digital_map.h"

namespace {

struct Reference {
  Reference(const CDigitalMap& grid, double max_length, double clearance) : map(grid), ml(max_length), h(clearance) {}

  const CDigitalMap& map;
  double ml;
  double h;
  // Members are initialised in the order of declaration: n reads map, and m and free_value read n,
  // so they must stay in this order.
  int n = map.HeldValues();
  int m = std::min(map.GetmsCount(), n);
  std::vector<char> free_value = std::vector<char>(static_cast<std::size_t>(n), 0);
  std::vector<CTriLineZokusei> active;
  std::vector<CTriLineZokusei> holding;

  CPointD pt(int v) const { return map.ValueAt(v).m_pt; }

  // Returns the values accepted by `take` that lie within ml of c in both x and y. The index
  // search just narrows the scan; the box test decides. The result follows m_pPointN, and that
  // sets the order in which sweep() forms its pairs.
  std::vector<int> window(int ix, int iy, CPointD c, bool (Reference::*take)(int) const) const {
    const int lo = std::max(0, map.XSearch(ix - 10, iy - 10, 0) - 5);
    const int hi = std::min(n - 1, map.XSearch(ix + 10, iy + 10, 1) + 5);
    std::vector<int> out;
    for (int p = lo; p <= hi; ++p) {
      const int v = map.m_pPointN[static_cast<std::size_t>(p)];
      const CPointD q = pt(v);
      if ((this->*take)(v) && std::fabs(q.x - c.x) <= ml && std::fabs(q.y - c.y) <= ml) out.push_back(v);
    }
    return out;
  }
  bool centre(int v) const { return v >= m; }
  // Meaningful only after mesh() has run. Element centres are never marked free, so they always
  // count as bound.
  bool bound(int v) const { return !free_value[static_cast<std::size_t>(v)]; }

  bool blocking(int i, int j, int k) const {
    const CPointD a = pt(i), b = pt(j), q = pt(k);
    if (q.x < std::min(a.x, b.x) - h || q.x > std::max(a.x, b.x) + h) return false;
    if (q.y < std::min(a.y, b.y) - h || q.y > std::max(a.y, b.y) + h) return false;
    double fx = 0.0, fy = 0.0;
    if (ycal_asi(a.x, a.y, b.x, b.y, q.x, q.y, &fx, &fy, 0) != 0) return false;
    // The comparison is strict: a value exactly h away does not block the edge.
    return std::sqrt((q.x - fx) * (q.x - fx) + (q.y - fy) * (q.y - fy)) < h;
  }

  static CTriLineZokusei edge(int i, int j, double len, int cx, int cy) {
    CTriLineZokusei e;
    e.m_nPointSt = std::min(i, j);
    e.m_nPointEd = std::max(i, j);
    e.m_dLength = len;
    e.m_nIndexX = cx;
    e.m_nIndexY = cy;
    return e;
  }

  // Ten index units stand for one ml: with ml = 2 and lo = 0, v = 5 gives 20. A mesh edge takes
  // the mean of its two ends, so ends at 0 and 10 give 5.
  int whole(double v, double lo) const { return truncate_to_int((v - lo) / ml) * 10; }

  void mesh() {
    for (int r = 0; r < map.GetmyCount(); ++r) {
      for (int c = 0; c < map.GetmxCount(); ++c) {
        const int v = map.GetLSsw(r, c);
        if (v < 0) continue;
        const CCalValue& cv = map.ValueAt(v);
        const std::vector<int> cand = window(cv.m_nIndexX, cv.m_nIndexY, cv.m_pt, &Reference::centre);
        free_value[static_cast<std::size_t>(v)] = cand.empty();
        // Right, up and the rising diagonal, so each neighbouring pair is met once. The last row
        // goes right only and the last column up only, which also keeps the lookups inside the
        // grid.
        const int nb[3][2] = {{r, c + 1}, {r + 1, c}, {r + 1, c + 1}};
        for (int k = 0; k < 3; ++k) {
          if (r == map.GetmyCount() - 1 && k != 0) continue;
          if (c == map.GetmxCount() - 1 && k != 1) continue;
          const int w = map.GetLSsw(nb[k][0], nb[k][1]);
          if (w < 0) continue;
          bool blocked = false;
          for (int q : cand) blocked = blocked || (q != v && q != w && blocking(v, w, q));
          if (blocked) continue;
          const CPointD a = pt(v), b = pt(w);
          holding.push_back(edge(v, w, std::hypot(b.x - a.x, b.y - a.y),
                                 static_cast<int>((whole(a.x, map.GetMinX()) + whole(b.x, map.GetMinX())) * 0.5),
                                 static_cast<int>((whole(a.y, map.GetMinY()) + whole(b.y, map.GetMinY())) * 0.5)));
        }
      }
    }
  }

  // The candidate test, step by step in list order.
  bool test(int i, int j, bool shorter_wins, const std::vector<int>& cand, double& len) {
    const CPointD a = pt(i), b = pt(j);
    const double s = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    if (s > ml * ml || s == 0.0) return false;
    len = std::sqrt(s);
    for (int k : cand) {
      if (k != i && k != j && blocking(i, j, k)) return false;
    }
    // The line is written over the axis with the larger extent, so its slope stays between -1 and
    // 1 and the divisor is not zero once s == 0 has been refused.
    const bool on_x = std::fabs(b.x - a.x) > std::fabs(b.y - a.y);
    const double sl = on_x ? (b.y - a.y) / (b.x - a.x) : (b.x - a.x) / (b.y - a.y);
    const double of = on_x ? a.y - sl * a.x : a.x - sl * a.y;
    std::vector<char> noted(active.size(), 0);
    for (std::size_t t = 0; t < active.size(); ++t) {
      const CTriLineZokusei& e = active[t];
      if (e.m_nPointSt == i && e.m_nPointEd == j) return false;
      if (e.m_nPointSt == i || e.m_nPointSt == j || e.m_nPointEd == i || e.m_nPointEd == j) continue;
      const CPointD p = pt(e.m_nPointSt), q = pt(e.m_nPointEd);
      if ((p.x > std::max(a.x, b.x) && q.x > std::max(a.x, b.x)) || (p.x < std::min(a.x, b.x) && q.x < std::min(a.x, b.x)) ||
          (p.y > std::max(a.y, b.y) && q.y > std::max(a.y, b.y)) || (p.y < std::min(a.y, b.y) && q.y < std::min(a.y, b.y))) {
        continue;
      }
      const double s1 = on_x ? p.y - (sl * p.x + of) : p.x - (sl * p.y + of);
      const double s2 = on_x ? q.y - (sl * q.x + of) : q.x - (sl * q.y + of);
      if ((s1 < 0 && s2 < 0) || (s1 > 0 && s2 > 0) || s1 == s2) continue;
      const double e1 = on_x ? p.x : p.y, e2 = on_x ? q.x : q.y;
      // s1 and s2 are the offsets of e's ends from the candidate's line: e1 = 2, e2 = 4, s1 = 1,
      // s2 = -1 put the crossing at 3. Crossings within 1e-10 of the candidate's own ends do not
      // count.
      const double at = e1 + (e2 - e1) * s1 / (s1 - s2);
      const double lo = on_x ? std::min(a.x, b.x) : std::min(a.y, b.y);
      const double hi = on_x ? std::max(a.x, b.x) : std::max(a.y, b.y);
      if (!(at > lo + 1e-10 && at < hi - 1e-10)) continue;
      if (!shorter_wins || len > e.m_dLength) return false;
      // Only noted for now, since a later edge may still refuse the candidate, and `active` must
      // then stay as it was.
      noted[t] = 1;
    }
    for (std::size_t t = 0; t < active.size();) {
      if (noted[t]) {
        active[t] = active.back();
        noted[t] = noted.back();
        active.pop_back();
        noted.pop_back();
      } else {
        ++t;
      }
    }
    return true;
  }

  void sweep() {
    int k = 1;
    for (double x = map.GetMinX() + ml; x < map.GetMaxX(); x += ml, ++k) {
      int l = 1;
      for (double y = map.GetMinY() + ml; y < map.GetMaxY(); y += ml, ++l) {
        const std::vector<int> cand = window(10 * k, 10 * l, CPointD(x, y), &Reference::bound);
        if (cand.size() < 2) continue;
        // Window k is centred on index 10 k, where cells 10 k - 10 and 10 k meet, so an edge
        // across the centre has index 10 k - 5. For k = 1, cell() below gives 0 left of the
        // centre, 10 right of it and 5 across it, the same scale as in mesh().
        const int cx = 10 * k - 5, cy = 10 * l - 5;
        auto inside = [&](const CTriLineZokusei& e) {
          return e.m_nIndexX >= cx - 10 && e.m_nIndexX <= cx + 10 && e.m_nIndexY >= cy - 10 && e.m_nIndexY <= cy + 10;
        };
        for (std::size_t t = 0; t < active.size();) {
          if (!inside(active[t])) {
            holding.push_back(active[t]);
            active[t] = active.back();
            active.pop_back();
          } else {
            ++t;
          }
        }
        for (std::size_t t = 0; t < holding.size();) {
          if (inside(holding[t])) {
            active.push_back(holding[t]);
            holding[t] = holding.back();
            holding.pop_back();
          } else {
            ++t;
          }
        }
        // In the first pass a candidate displaces the edges it crosses unless one of them is
        // shorter. The second pass adds just what crosses nothing, such as a pair refused earlier
        // by an edge that has since been displaced.
        for (bool shorter : {true, false}) {
          for (std::size_t u = 0; u < cand.size(); ++u) {
            for (std::size_t w = u + 1; w < cand.size(); ++w) {
              const CPointD a = pt(cand[u]), b = pt(cand[w]);
              if (std::fabs(b.x - a.x) > ml || std::fabs(b.y - a.y) > ml) continue;
              const int i = std::min(cand[u], cand[w]), j = std::max(cand[u], cand[w]);
              double len = 0.0;
              if (!test(i, j, shorter, cand, len)) continue;
              auto cell = [](double p, double q, double c, int centre) {
                return (p < c && q < c) ? centre - 5 : (p > c && q > c) ? centre + 5 : centre;
              };
              active.push_back(edge(i, j, len, cell(a.x, b.x, x, cx), cell(a.y, b.y, y, cy)));
            }
          }
        }
      }
    }
  }
};

}  // namespace

std::vector<CTriLineZokusei> reference_edges(const CDigitalMap& map, double max_length, double clearance) {
  Reference r(map, max_length, clearance);
  // mesh() has to come first: it marks the free values and fills `holding`, and sweep() depends on
  // both.
  r.mesh();
  r.sweep();
  std::vector<CTriLineZokusei> all = r.holding;
  all.insert(all.end(), r.active.begin(), r.active.end());
  return all;
}
