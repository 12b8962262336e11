// Phase 1 of the triangulation: the edges of the regular mesh.

#include <cmath>
#include <numeric>

#include "computation/contours/triangulation_parts.h"
#include "model/results/digital_map.h"

namespace {

// Is any boundary candidate other than the ends a blocking point of vw?
bool blocked(const TriangulationGrid& grid, const std::vector<int>& candidates, int v, int w) {
  const CPointD a = grid.Point(v);
  const CPointD b = grid.Point(w);
  for (int k : candidates) {
    if (k != v && k != w && blocks_segment(a, b, grid.Point(k), grid.clearance)) return true;
  }
  return false;
}

}  // namespace

void build_mesh_edges(const TriangulationGrid& grid, EdgeStore& store, std::vector<int>& holding,
                    std::vector<char>& free_value) {
  // Everything starts as not free, and only mesh values are ever set to 1 below. The values from
  // meshValues on therefore always reach the sweep of phase 2.
  free_value.assign(static_cast<std::size_t>(grid.values), 0);
  std::vector<int> centres(static_cast<std::size_t>(grid.values - grid.meshValues));
  std::iota(centres.begin(), centres.end(), grid.meshValues);
  const PointBuckets buckets(grid, centres);

  const CDigitalMap& map = grid.map;
  const int rows = map.GetmyCount();
  const int columns = map.GetmxCount();
  std::vector<int> candidates;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int v = map.GetLSsw(r, c);
      if (v < 0 || v >= grid.meshValues) continue;
      const CCalValue& value = map.ValueAt(v);
      // One search around v serves both its free flag and the blocking tests of its edges.
      window_candidates(grid, buckets, value.m_pt, value.m_nIndexX, value.m_nIndexY, candidates);
      free_value[static_cast<std::size_t>(v)] = candidates.empty() ? 1 : 0;
      const bool last_row = r == rows - 1;
      const bool last_column = c == columns - 1;
      // Only neighbours ahead are tried, so each edge is made once: node (2,3) links to (2,4),
      // (3,3) and (3,4), while its links backwards were made from the earlier nodes.
      const int neighbours[3][2] = {{r, c + 1}, {r + 1, c}, {r + 1, c + 1}};
      for (int n = 0; n < 3; ++n) {
        // The last row has only the neighbour n = 0 and the last column only n = 1; the final
        // corner has none. Other indices would lie past the mesh.
        if (last_row && n != 0) continue;
        if (last_column && n != 1) continue;
        const int w = map.GetLSsw(neighbours[n][0], neighbours[n][1]);
        if (w < 0 || w >= grid.meshValues || blocked(grid, candidates, v, w)) continue;
        const CPointD a = value.m_pt;
        const CPointD b = grid.Point(w);
        // Both indices are multiples of 10, so their mean is a whole number and the cast loses
        // nothing: cells 20 and 30 give 25, between the two.
        const int cell_x = static_cast<int>((grid.WholeCellX(a.x) + grid.WholeCellX(b.x)) * 0.5);
        const int cell_y = static_cast<int>((grid.WholeCellY(a.y) + grid.WholeCellY(b.y)) * 0.5);
        holding.push_back(store.Add(v, w, std::hypot(b.x - a.x, b.y - a.y), cell_x, cell_y));
      }
    }
  }
}
