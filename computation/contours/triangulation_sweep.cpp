// Phase 2 of the triangulation: edges among the values near boundaries,
// one cell corner at a time.

#include <cmath>

#include "computation/contours/edge_lists.h"
#include "computation/contours/triangulation_parts.h"
#include "computation/contours/work_progress.h"
#include "model/results/digital_map.h"

namespace {

// ShorterWins lets a new edge displace crossing edges that are not shorter than itself; NoCrossing
// refuses it at any crossing.
enum class Form { ShorterWins, NoCrossing };

struct Corner {
  CPointD at;
  int cx = 0;  // centre index of the corner's cell
  int cy = 0;
};

class CornerTest {
 public:
  CornerTest(const TriangulationGrid& grid, const EdgeStore& store, const std::vector<int>& candidates,
             const std::vector<int>& active)
      : grid_(grid), store_(store), candidates_(candidates), active_(active) {}

  // The candidate test of the pair i < j; on acceptance `noted` holds the
  // active places of the crossing edges that lose and `length` the length.
  bool Accept(int i, int j, Form form, std::vector<int>& noted, double& length) const {
    noted.clear();
    const CPointD a = grid_.Point(i);
    const CPointD b = grid_.Point(j);
    const double s = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    // The callers' box tests let diagonals through: dx = dy = 0.8 ML passes them, but s is 1.28 ML
    // squared. Zero length must stop here, as the slope below would divide by zero.
    if (s > grid_.maxLength * grid_.maxLength || s == 0.0) return false;
    length = std::sqrt(s);
    for (int k : candidates_) {
      if (k != i && k != j && blocks_segment(a, b, grid_.Point(k), grid_.clearance)) return false;
    }
    // The line is written along its longer axis, so the divisor is never zero and the slope stays
    // within -1 to 1. From (0,0) to (2,8) it is x = 0.25 y.
    const bool along_x = std::fabs(b.x - a.x) > std::fabs(b.y - a.y);
    const double slope = along_x ? (b.y - a.y) / (b.x - a.x) : (b.x - a.x) / (b.y - a.y);
    const double offset = along_x ? a.y - slope * a.x : a.x - slope * a.y;
    auto side = [&](CPointD p) { return along_x ? p.y - (slope * p.x + offset) : p.x - (slope * p.y + offset); };
    const double lo_x = std::min(a.x, b.x), hi_x = std::max(a.x, b.x);
    const double lo_y = std::min(a.y, b.y), hi_y = std::max(a.y, b.y);
    for (std::size_t place = 0; place < active_.size(); ++place) {
      const CTriLineZokusei& e = store_.edges[static_cast<std::size_t>(active_[place])];
      const int p = e.m_nPointSt, q = e.m_nPointEd;
      // Both this pair and stored edges have the smaller number first, so the reversed case need
      // not be tested.
      if (p == i && q == j) return false;
      if (p == i || p == j || q == i || q == j) continue;
      const CPointD ep = grid_.Point(p), eq = grid_.Point(q);
      if ((ep.x > hi_x && eq.x > hi_x) || (ep.x < lo_x && eq.x < lo_x) || (ep.y > hi_y && eq.y > hi_y) ||
          (ep.y < lo_y && eq.y < lo_y)) {
        continue;
      }
      const double s1 = side(ep), s2 = side(eq);
      // Both ends on one side means no crossing. Equal values also cover an edge lying on the line
      // itself, and keep the divisor below from being zero.
      if ((s1 < 0.0 && s2 < 0.0) || (s1 > 0.0 && s2 > 0.0) || s1 == s2) continue;
      const double e1 = along_x ? ep.x : ep.y, e2 = along_x ? eq.x : eq.y;
      // Interpolates to where the side value is zero: sides 2 at 0 and -1 at 6 give 0 + 6 * 2 / 3
      // = 4.
      const double at = e1 + (e2 - e1) * s1 / (s1 - s2);
      const double lo = along_x ? lo_x : lo_y, hi = along_x ? hi_x : hi_y;
      // The crossing must lie inside the new segment by more than 1e-10, so touching at its ends
      // doesn't count.
      if (!(at > lo + 1e-10 && at < hi - 1e-10)) continue;
      // One shorter crossing edge refuses the pair, even if others were already noted; the caller
      // then ignores noted. At equal length the new edge wins.
      if (form == Form::NoCrossing || length > e.m_dLength) return false;
      noted.push_back(static_cast<int>(place));
    }
    return true;
  }

 private:
  const TriangulationGrid& grid_;
  const EdgeStore& store_;
  const std::vector<int>& candidates_;
  const std::vector<int>& active_;
};

// Gives the cell index of an edge relative to the corner. With centre 5 an edge wholly below gets
// 0, one wholly above gets 10, and one that straddles or touches the corner line gets 5.
int pair_cell(double u, double v, double corner, int centre) {
  if (u < corner && v < corner) return centre - 5;
  if (u > corner && v > corner) return centre + 5;
  return centre;
}

void connect_candidates(const TriangulationGrid& grid, const Corner& corner, const std::vector<int>& candidates,
                        EdgeStore& store, EdgeLists& lists) {
  std::vector<int> noted;
  // The second pass fills gaps: a pair refused for a shorter crossing edge may fit once that edge
  // has itself been displaced.
  for (Form form : {Form::ShorterWins, Form::NoCrossing}) {
    for (std::size_t m = 0; m < candidates.size(); ++m) {
      for (std::size_t n = m + 1; n < candidates.size(); ++n) {
        const CPointD a = grid.Point(candidates[m]);
        const CPointD b = grid.Point(candidates[n]);
        if (std::fabs(b.x - a.x) > grid.maxLength || std::fabs(b.y - a.y) > grid.maxLength) continue;
        const int i = std::min(candidates[m], candidates[n]);
        const int j = std::max(candidates[m], candidates[n]);
        const CornerTest test(grid, store, candidates, lists.Active());
        double length = 0.0;
        if (!test.Accept(i, j, form, noted, length)) continue;
        // The noted numbers are places in the active list as just tested, so they must be removed
        // before the new edge changes that list.
        if (!noted.empty()) lists.RemoveActive(noted);
        const int cell_x = pair_cell(a.x, b.x, corner.at.x, corner.cx);
        const int cell_y = pair_cell(a.y, b.y, corner.at.y, corner.cy);
        lists.AddActive(store.Add(i, j, length, cell_x, cell_y));
      }
    }
  }
}

// Cell corners visited along one axis: minimum + k ML below the maximum.
int corner_count(double lo, double hi, double ml) {
  // Must agree with the loops of the sweep, which stop below the maximum. From 0 with ml 30, a
  // maximum of 100 gives 3 corners, but 90 gives 2, since the corner at 90 is not visited.
  int n = truncate_to_int((hi - lo) / ml);
  if (lo + n * ml >= hi) --n;
  return std::max(n, 0);
}

}  // namespace

bool sweep_boundary_cells(const TriangulationGrid& grid, const std::vector<char>& free_value, EdgeStore& store,
                        std::vector<int>& holding, WorkProgress& progress) {
  const CDigitalMap& map = grid.map;
  const double ml = grid.maxLength;
  const int bar = corner_count(map.GetMinX(), map.GetMaxX(), ml) * corner_count(map.GetMinY(), map.GetMaxY(), ml);
  progress.SetRange(bar);

  std::vector<int> bound;
  for (int v = 0; v < grid.values; ++v) {
    if (!free_value[static_cast<std::size_t>(v)]) bound.push_back(v);
  }
  const PointBuckets buckets(grid, bound);
  // The edge list is handed over here and put back only by Collect, so after a cancelled run the
  // caller must not use holding.
  EdgeLists lists(store, std::move(holding));
  std::vector<int> candidates;
  int k = 1;
  for (double x = map.GetMinX() + ml; x < map.GetMaxX(); x += ml, ++k) {
    int l = 1;
    for (double y = map.GetMinY() + ml; y < map.GetMaxY(); y += ml, ++l) {
      // Corner k lies between the cells 10 * (k - 1) and 10 * k, hence the index halfway: k = 1
      // gives 5, between 0 and 10.
      const Corner corner{CPointD(x, y), 10 * k - 5, 10 * l - 5};
      window_candidates(grid, buckets, corner.at, 10 * k, 10 * l, candidates);
      if (candidates.size() >= 2) {
        // Has to come before the pairs are tried, as Accept looks for crossings only among the
        // active edges. For k = 1 the bounds are -5 and 15.
        lists.Repartition(corner.cx - 10, corner.cx + 10, corner.cy - 10, corner.cy + 10);
        connect_candidates(grid, corner, candidates, store, lists);
      }
      // Steps for corners without a pair too, so that the bar matches the corner count set as its
      // range.
      progress.Step();
      if (progress.Cancelled()) return false;
    }
  }
  holding = std::move(lists).Collect();
  return true;
}
