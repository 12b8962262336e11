/*
 * Finds triangles by walking faces: an edge has two sides, one for each direction of travel, and a
 * side belongs to at most one face. For a side without a mark, walk_face follows the nearest turn
 * at each corner and succeeds if it is back at the start after three edges. close_triangles then
 * keeps the face or rejects it by the water test, and marks its three sides in the edge table.
 * Those marks steer later walks, so the order of the edge list can affect the result.
 */
#include "computation/contours/triangle_faces.h"

#include <array>
#include <cmath>
#include <numbers>

#include "model/results/triangle_table.h"

namespace {

constexpr int kMostEdgesPerValue = 32;

// The edges of value v stand in `edges` from start[v] up to, but not including, start[v + 1].
// Counts of 2 and 3 for the first two values give starts 0, 2 and 5.
struct Adjacency {
  std::vector<int> start;
  std::vector<int> edges;
};

// The first 32 edges of every value, in edge-list order.
Adjacency adjacency_of(const std::vector<CTriLineZokusei>& edges, int values) {
  std::vector<int> count(static_cast<std::size_t>(values), 0);
  Adjacency adj;
  adj.start.assign(static_cast<std::size_t>(values) + 1, 0);
  for (const CTriLineZokusei& e : edges) {
    for (int end : {e.m_nPointSt, e.m_nPointEd}) {
      int& n = count[static_cast<std::size_t>(end)];
      if (n < kMostEdgesPerValue) ++n;
    }
  }
  for (int v = 0; v < values; ++v) adj.start[static_cast<std::size_t>(v) + 1] = adj.start[static_cast<std::size_t>(v)] + count[static_cast<std::size_t>(v)];
  std::vector<int> fill(adj.start.begin(), adj.start.end() - 1);
  adj.edges.assign(static_cast<std::size_t>(adj.start.back()), 0);
  for (std::size_t i = 0; i < edges.size(); ++i) {
    for (int end : {edges[i].m_nPointSt, edges[i].m_nPointEd}) {
      int& at = fill[static_cast<std::size_t>(end)];
      // The test applies the same cap as the count above; without it, the edges past the 32nd
      // would overwrite those of the next value.
      if (at < adj.start[static_cast<std::size_t>(end) + 1]) adj.edges[static_cast<std::size_t>(at++)] = static_cast<int>(i);
    }
  }
  return adj;
}

// Edge k runs from corner k to the next one round, and side k is the side of that edge which
// leaves corner k.
struct Walk {
  std::array<int, 3> corner{};
  std::array<int, 3> edge{};
  std::array<int, 3> side{};
};

int side_from(const CTriLineZokusei& e, int from) { return e.m_nPointSt == from ? 0 : 1; }

// Walks round the face on side `s` of edge `e`; false when it is no triangle.
bool walk_face(const std::vector<CTriLineZokusei>& edges, const std::vector<CPointD>& pts, const Adjacency& adj,
               const std::vector<int>& edge_tri, int e, int s, Walk& walk) {
  const CTriLineZokusei& first = edges[static_cast<std::size_t>(e)];
  int a = s == 0 ? first.m_nPointSt : first.m_nPointEd;
  int b = s == 0 ? first.m_nPointEd : first.m_nPointSt;
  walk.corner = {a, b, -1};
  walk.edge = {e, -1, -1};
  walk.side = {s, -1, -1};
  int vertices = 2;
  int came_by = e;
  for (;;) {
    const CPointD pb = pts[static_cast<std::size_t>(b)];
    const CPointD pa = pts[static_cast<std::size_t>(a)];
    // Candidates at b are measured by their turn from the direction back to a, and the least turn
    // keeps the walk on the same face.
    const double back = std::atan2(pa.y - pb.y, pa.x - pb.x);
    int best = -1;
    int best_end = -1;
    double best_angle = 0.0;
    for (int i = adj.start[static_cast<std::size_t>(b)]; i < adj.start[static_cast<std::size_t>(b) + 1]; ++i) {
      const int f = adj.edges[static_cast<std::size_t>(i)];
      const CTriLineZokusei& fe = edges[static_cast<std::size_t>(f)];
      // An edge whose two ends are the same value has no direction and could not be part of a
      // triangle.
      if (f == came_by || fe.m_nPointSt == fe.m_nPointEd) continue;
      // The side that leaves b must still be without a mark; one given to a kept or rejected face
      // cannot serve a second.
      if (edge_tri[static_cast<std::size_t>(f) * 2 + static_cast<std::size_t>(side_from(fe, b))] != CTriangleTable::kNoTriangle) continue;
      const int c = fe.m_nPointSt == b ? fe.m_nPointEd : fe.m_nPointSt;
      const CPointD pc = pts[static_cast<std::size_t>(c)];
      double angle = std::atan2(pc.y - pb.y, pc.x - pb.x) - back;
      // Brings the turn to a positive angle: a back direction of 170 degrees and a candidate at
      // -170 give -340, which becomes 20.
      if (angle < 0.0) angle += 2.0 * std::numbers::pi;
      // On equal angles the later edge in the list wins.
      if (best < 0 || angle <= best_angle) {
        best = f;
        best_end = c;
        best_angle = angle;
      }
    }
    if (best < 0) return false;
    const CTriLineZokusei& fe = edges[static_cast<std::size_t>(best)];
    if (best_end == walk.corner[0]) {
      // Back at the start with two corners means a second edge between the same two values, not a
      // triangle.
      if (vertices != 3) return false;
      walk.edge[2] = best;
      walk.side[2] = side_from(fe, b);
      return true;
    }
    // The third corner did not lead back to the first, so the face has more than three edges.
    if (vertices == 3) return false;
    walk.corner[2] = best_end;
    walk.edge[1] = best;
    walk.side[1] = side_from(fe, b);
    ++vertices;
    came_by = best;
    a = b;
    b = best_end;
  }
}

}  // namespace

void close_triangles(const std::vector<CTriLineZokusei>& edges, const std::vector<CPointD>& points,
                    const std::vector<char>& free_value, const WaterTest& in_water, CTriangleTable& table) {
  const Adjacency adj = adjacency_of(edges, static_cast<int>(points.size()));
  table.Clear();
  table.AllocateEdgeTri(static_cast<int>(edges.size()));
  std::vector<int>& edge_tri = table.m_pEdgeTri;
  std::vector<int> corners;
  std::vector<int> tri_edges;
  int count = 0;
  Walk walk;
  for (std::size_t e = 0; e < edges.size(); ++e) {
    for (int s = 0; s < 2; ++s) {
      if (edge_tri[e * 2 + static_cast<std::size_t>(s)] != CTriangleTable::kNoTriangle) continue;
      // A side whose walk fails keeps its empty mark, so a later walk may still use it.
      if (!walk_face(edges, points, adj, edge_tri, static_cast<int>(e), s, walk)) continue;
      bool kept = true;
      // A triangle with three free corners is kept without the water test, which runs when at
      // least one corner is near a boundary.
      for (int c : walk.corner) kept = kept && free_value[static_cast<std::size_t>(c)];
      if (!kept) {
        CPointD centroid;
        for (int c : walk.corner) {
          centroid.x += points[static_cast<std::size_t>(c)].x;
          centroid.y += points[static_cast<std::size_t>(c)].y;
        }
        centroid.x /= 3.0;
        centroid.y /= 3.0;
        kept = in_water(centroid);
      }
      // `count` is the number the kept triangle is about to get. A rejected face marks its sides
      // as well, so that it is not walked again from its other two edges.
      const int mark = kept ? count : CTriangleTable::kRejected;
      for (int k = 0; k < 3; ++k) {
        edge_tri[static_cast<std::size_t>(walk.edge[k]) * 2 + static_cast<std::size_t>(walk.side[k])] = mark;
      }
      if (!kept) continue;
      ++count;
      corners.insert(corners.end(), walk.corner.begin(), walk.corner.end());
      tri_edges.insert(tri_edges.end(), walk.edge.begin(), walk.edge.end());
    }
  }
  // Corners and edges were appended three per kept triangle, in step with the count, so triangle 4
  // has its entries at 12 to 14 in both lists.
  table.m_nTriCount = count;
  table.m_pTriValue = std::move(corners);
  table.m_pTriEdge = std::move(tri_edges);
}
