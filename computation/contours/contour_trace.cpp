/*
 * Triangles that the level touches give crossing points and the segments between them. The
 * crossings are then sorted and made unique, the segments are rewritten as pairs of point indices,
 * and PolylineBuilder joins them into polylines that are appended to the contour group. A crossing
 * is named by value indices and not by coordinates, so two triangles that share an edge agree
 * exactly on their common point. Coordinates are worked out once per unique crossing, after the
 * segments are known.
 */
#include "computation/contours/contour_trace.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/change/vorn_windoc.h"
#include "model/results/cont_group.h"
#include "model/results/digital_map.h"
#include "model/results/triangle_table.h"

namespace {

constexpr double kOnLevel = 1e-7;
constexpr int kMostSegmentsPerPoint = 32;

// A crossing point: (value, -1) for a corner on the level, (smaller,
// larger) value index of an edge crossed strictly.
using Crossing = std::pair<int, int>;

struct LevelSegments {
  std::vector<Crossing> points;
  std::vector<std::pair<Crossing, Crossing>> segments;
};

// Two triangles can offer the same segment when it runs along their shared edge, so such segments
// must first claim the edge through edge_done. Kind 0 reads range slot 0 of the triangle table and
// any other kind reads slot 1.
LevelSegments segments_of(const CDigitalMap& map, const CTriangleTable& tri, int edge_count, int kind, double z) {
  LevelSegments out;
  const int slot = kind == 0 ? 0 : 1;
  std::vector<char> edge_done(static_cast<std::size_t>(std::max(edge_count, 0)), 0);
  auto claim_edge = [&](int edge) {
    // An edge number outside the list has no flag to keep, so its segment is accepted without a
    // check for duplicates.
    if (edge < 0 || edge >= edge_count) return true;
    char& done = edge_done[static_cast<std::size_t>(edge)];
    if (done) return false;
    done = 1;
    return true;
  };
  for (int t = 0; t < tri.m_nTriCount; ++t) {
    const std::size_t ts = static_cast<std::size_t>(t);
    // The range is widened by the same tolerance as the corner test below; otherwise a triangle
    // whose highest corner lies a hair under z would be skipped although that corner counts as on
    // the level.
    if (!(tri.m_pTriMin[slot][ts] - kOnLevel <= z && z <= tri.m_pTriMax[slot][ts] + kOnLevel)) continue;
    int c[3];
    double f[3];
    for (int i = 0; i < 3; ++i) {
      c[i] = tri.Corner(t, i);
      f[i] = map.ValueAt(c[i]).GetKDH(kind);
    }
    Crossing found[3];
    int n = 0;
    int mask = 0;
    for (int i = 0; i < 3; ++i) {
      if (std::fabs(f[i] - z) < kOnLevel) {
        found[n++] = Crossing(c[i], -1);
        mask |= 1 << i;
      }
    }
    // With at most one corner on the level, the level can also cut an edge strictly. Edges that
    // touch the marked corner are left out, because that corner already stands for their crossing.
    // For z = 5 and corner values 5, 3 and 8 the mask is 1, and the edge from 3 to 8 supplies the
    // second point.
    if (mask == 0 || mask == 1 || mask == 2 || mask == 4) {
      for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if ((mask & ((1 << i) | (1 << j))) != 0) continue;
        if ((f[i] > z && f[j] < z) || (f[i] < z && f[j] > z)) {
          found[n++] = Crossing(std::min(c[i], c[j]), std::max(c[i], c[j]));
        }
      }
    }
    // A single point means that the level merely touches a corner, which makes no segment.
    if (n < 2) continue;
    out.points.insert(out.points.end(), found, found + n);
    // Three points arise when the whole triangle lies on the level, since strict crossings round a
    // triangle come in pairs. Its three sides then become segments.
    if (n == 3) {
      for (int k = 0; k < 3; ++k) {
        if (claim_edge(tri.Edge(t, k))) out.segments.emplace_back(found[k], found[(k + 1) % 3]);
      }
    } else if (found[0].second < 0 && found[1].second < 0) {
      // Two corners: the segment lies on the triangle edge that joins them.
      const int edge = mask == 3 ? 0 : (mask == 6 ? 1 : 2);
      if (claim_edge(tri.Edge(t, edge))) out.segments.emplace_back(found[0], found[1]);
    } else {
      // This segment crosses the inside of the triangle, so no neighbour can produce it and no
      // claim is needed.
      out.segments.emplace_back(found[0], found[1]);
    }
  }
  return out;
}

CPointD position(const CDigitalMap& map, int kind, double z, const Crossing& p) {
  const CCalValue& a = map.ValueAt(p.first);
  if (p.second < 0) return a.m_pt;
  const CCalValue& b = map.ValueAt(p.second);
  const double fa = a.GetKDH(kind);
  // A strict crossing has its two values on opposite sides of z, so the divisor is not zero.
  // Values 2 and 6 with z = 3 give t = 0.25, a quarter of the way from the first point.
  const double t = (z - fa) / (b.GetKDH(kind) - fa);
  return CPointD(a.m_pt.x + (b.m_pt.x - a.m_pt.x) * t, a.m_pt.y + (b.m_pt.y - a.m_pt.y) * t);
}

// Segments as pairs of point indices, their degrees and adjacency, and the
// walk that joins them into polylines.
class PolylineBuilder {
 public:
  PolylineBuilder(int points, std::vector<std::pair<int, int>> segments)
      : segs_(std::move(segments)), degree_(static_cast<std::size_t>(points), 0),
        adj_(static_cast<std::size_t>(points) * 2, -1), used_(segs_.size(), 0) {
    for (std::size_t s = 0; s < segs_.size(); ++s) {
      for (int end : {segs_[s].first, segs_[s].second}) {
        int& d = degree_[static_cast<std::size_t>(end)];
        // Two adjacency places per point are enough, because Next reads them just for points of
        // degree 2, where the walk has one way in and one way out.
        if (d < 2) adj_[static_cast<std::size_t>(end) * 2 + static_cast<std::size_t>(d)] = static_cast<int>(s);
        if (d < kMostSegmentsPerPoint) ++d;
      }
    }
  }

  // The next polyline as point indices; empty when every segment is used.
  std::vector<int> Next() {
    std::vector<int> line;
    int s = -1;
    int at = -1;
    if (!Start(s, at)) return line;
    for (;;) {
      used_[static_cast<std::size_t>(s)] = 1;
      line.push_back(at);
      const int p = segs_[static_cast<std::size_t>(s)].first == at ? segs_[static_cast<std::size_t>(s)].second
                                                                    : segs_[static_cast<std::size_t>(s)].first;
      // A line end or a branch point stops the walk. Branches are not walked through, so a line
      // that meets one is split there.
      if (Degree(p) != 2) {
        line.push_back(p);
        return line;
      }
      const int a0 = adj_[static_cast<std::size_t>(p) * 2];
      const int other = a0 == s ? adj_[static_cast<std::size_t>(p) * 2 + 1] : a0;
      // On a closed loop the walk comes back to its first point, whose other segment is already
      // used. Adding p here repeats that first point at the end and so closes the line.
      if (other < 0 || used_[static_cast<std::size_t>(other)]) {
        line.push_back(p);
        return line;
      }
      s = other;
      at = p;
    }
  }

 private:
  int Degree(int p) const { return degree_[static_cast<std::size_t>(p)]; }

  // Open line ends first, then branch points, then closed loops; each
  // stage's search only moves forward, since used segments stay used.
  bool Start(int& s, int& at) {
    // The cursor stays on the segment it finds; Next marks that segment used before it searches
    // again, so the following search steps past it.
    auto first_with = [&](std::size_t& from, auto wanted) {
      for (; from < segs_.size(); ++from) {
        if (used_[from]) continue;
        const auto [a, b] = segs_[from];
        if (wanted(Degree(a))) {
          s = static_cast<int>(from);
          at = a;
          return true;
        }
        if (wanted(Degree(b))) {
          s = static_cast<int>(from);
          at = b;
          return true;
        }
      }
      return false;
    };
    if (first_with(open_, [](int d) { return d == 1; })) return true;
    if (first_with(branch_, [](int d) { return d > 2; })) return true;
    // Segments left by the first two stages have degree 2 at both ends, so they form closed loops
    // and may start anywhere. Taking them earlier could start in the middle of an open line and
    // cut it in two.
    return first_with(rest_, [](int d) { return d > 0; });
  }

  std::vector<std::pair<int, int>> segs_;
  std::vector<int> degree_;
  std::vector<int> adj_;
  std::vector<char> used_;
  std::size_t open_ = 0;
  std::size_t branch_ = 0;
  std::size_t rest_ = 0;
};

// The point count is set before the point memory is requested, and the line count is raised last,
// after the level and the vertices have been stored at index i.
void append_polyline(CContGroup& group, const std::vector<CPointD>& points, double z) {
  if (group.GetmyIncCnt() < 1) group.SetmyIncCnt(1);
  while (group.GetmyCount() >= group.GetmyMaxCount()) group.ExtMemPolyLine();
  const int i = group.GetmyCount();
  group.PSetCount(i, static_cast<int>(points.size()));
  group.PNewMemPoint(i);
  group.PSetZ(i, z);
  CContPoint vertex;
  for (std::size_t j = 0; j < points.size(); ++j) {
    vertex.m_pt = points[j];
    group.PSetContPoint(i, static_cast<int>(j), vertex);
  }
  group.SetmyCount(i + 1);
  if (group.GetmyCount() >= group.GetmyMaxCount()) group.ExtMemPolyLine();
}

}  // namespace

void trace_contour_level(const CDigitalMap& map, const CTriangleTable& triangles, int edge_count, int kind, double z,
                       CContGroup& group) {
  LevelSegments level = segments_of(map, triangles, edge_count, kind, z);
  if (level.points.empty() || level.segments.empty()) return;
  std::sort(level.points.begin(), level.points.end());
  level.points.erase(std::unique(level.points.begin(), level.points.end()), level.points.end());
  auto index_of = [&](const Crossing& p) {
    // The search hits exactly, because segments_of puts both ends of a segment into the point list
    // before it adds the segment.
    return static_cast<int>(std::lower_bound(level.points.begin(), level.points.end(), p) - level.points.begin());
  };
  std::vector<std::pair<int, int>> segments;
  segments.reserve(level.segments.size());
  for (const auto& [p, q] : level.segments) {
    const int a = index_of(p);
    const int b = index_of(q);
    segments.emplace_back(std::min(a, b), std::max(a, b));
  }
  std::vector<CPointD> where(level.points.size());
  for (std::size_t i = 0; i < where.size(); ++i) where[i] = position(map, kind, z, level.points[i]);

  PolylineBuilder builder(static_cast<int>(where.size()), std::move(segments));
  std::vector<CPointD> line_points;
  for (std::vector<int> line = builder.Next(); !line.empty(); line = builder.Next()) {
    line_points.clear();
    for (int p : line) line_points.push_back(where[static_cast<std::size_t>(p)]);
    append_polyline(group, line_points, z);
  }
}

void Cal_EachCont(const CVORN_WINDoc& doc, CContGroup& group, int kind, double z) {
  trace_contour_level(doc.m_DigitalMap, doc.m_Triangles, doc.m_TriLine.GetmyCount(), kind, z, group);
}
