/*
 * Runs the triangulation from the result grid to the finished table. Mesh edges come first, then
 * the sweep adds edges near the boundaries, and the edges are put into their final order and
 * stored. Block outlines are prepared next for the water test that close_triangles calls on
 * boundary triangles. Flags and value ranges are rebuilt last, since they describe the finished
 * triangles.
 */
#include "computation/contours/triangulation.h"

#include <algorithm>

#include "computation/contours/block_outline.h"
#include "computation/contours/triangle_faces.h"
#include "computation/contours/triangulation_parts.h"
#include "computation/contours/work_progress.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/gamen.h"
#include "model/geometry/polygon_tests.h"
#include "model/plan/cal_area.h"
#include "model/plan/line_role.h"

namespace {

// The screen transform of the document's frame: its computation area's
// origin at the screen reference point, its screen angle, scale 1.
CGamen frame_screen(const CVORN_WINDoc& doc) {
  CGamen screen;
  const CPointD origin = doc.m_CalArea.GetPoint();
  screen.SetZxy(origin.x, origin.y);
  screen.SetAngle(doc.m_Inf.m_dScreenAngle);
  return screen;
}

struct Outline {
  BlockOutline polygon;
  CPointD low;
  CPointD high;

  bool BoxHolds(CPointD p) const { return p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y; }
  bool Holds(CPointD p) const {
    // The box is tested first, so the polygon is examined just for points strictly inside its
    // bounds; a result of 0 counts as inside.
    return BoxHolds(p) && ychk_naigai(p.x, p.y, polygon.points.data(), polygon.count, 1) == 0;
  }
};

std::vector<Outline> outlines_of(const CVORN_WINDoc& doc, const CGamen& screen, int flag) {
  const OutlineSource source{doc.m_Block, doc.m_Sokuten, doc.m_CalArea, doc.m_Inf.m_dScreenAngle, screen};
  std::vector<Outline> outlines;
  for (int b = 0; b < doc.m_Block.GetCount(); ++b) {
    if (doc.m_Block.GetZokusei(b).GetFlag() != flag) continue;
    Outline o{block_outline_of(source, b), CPointD(), CPointD()};
    // An outline without points is dropped, as the box below starts from its first point.
    if (o.polygon.count <= 0) continue;
    o.low = o.high = o.polygon.points.front();
    for (const CPointD& p : o.polygon.points) {
      o.low = CPointD(std::min(o.low.x, p.x), std::min(o.low.y, p.y));
      o.high = CPointD(std::max(o.high.x, p.x), std::max(o.high.y, p.y));
    }
    outlines.push_back(std::move(o));
  }
  return outlines;
}

void clear_triangulation(const ResultParts& results) {
  results.triLine.SetmyCount(0);
  results.triLine.DelMemTriLine();
  results.triangles.Clear();
}

}  // namespace

int Cal_Triangle(const CVORN_WINDoc& doc, const ResultParts& results, WorkProgress& progress) {
  results.triangles.Clear();
  const CDigitalMap& map = doc.m_DigitalMap;
  const TriangulationGrid grid(map, doc.m_ContPara.GetMaxLength(), doc.m_ContPara.GetHanare());
  // Written as a negated comparison so that a length that is not a number is refused along with
  // zero and negative ones.
  if (grid.values <= 0 || !(grid.maxLength > 0.0)) {
    clear_triangulation(results);
    return -1;
  }

  EdgeStore store;
  std::vector<int> order;
  std::vector<char> free_value;
  build_mesh_edges(grid, store, order, free_value);
  if (!sweep_boundary_cells(grid, free_value, store, order, progress) || order.empty()) {
    clear_triangulation(results);
    return -1;
  }
  std::vector<CTriLineZokusei> edges;
  edges.reserve(order.size());
  // From here an edge is known by its place in `order` and no longer by its store index: order 7,
  // 2 makes store edge 7 edge 0. The triangle table refers to these new numbers, so it must be
  // built from this same list.
  for (int e : order) edges.push_back(store.edges[static_cast<std::size_t>(e)]);
  results.triLine.SetmyCount(static_cast<int>(edges.size()));
  // This is a copy, because close_triangles still reads `edges` below.
  results.triLine.m_pTriLine = edges;

  const CGamen screen = frame_screen(doc);
  const std::vector<Outline> islands = outlines_of(doc, screen, kIslandBlock);
  const std::vector<Outline> waters = outlines_of(doc, screen, kWaterArea);
  const CCalArea& area = doc.m_CalArea;
  const double angle = doc.m_Inf.m_dScreenAngle;
  const WaterTest in_water = [&](CPointD centroid) {
    // The centroid comes in the computation frame, while the outlines are in screen units, so it
    // is taken through the world frame to the screen before the test.
    CPointD p = cal_frame_to_world(area, angle, centroid.x, centroid.y);
    screen.Cnv_K_to_G(p.x, p.y);
    // Islands are tested before water areas, so a point on an island that lies within a water area
    // counts as land. A point in neither counts as land too.
    for (const Outline& o : islands) {
      if (o.Holds(p)) return false;
    }
    for (const Outline& o : waters) {
      if (o.Holds(p)) return true;
    }
    return false;
  };
  std::vector<CPointD> points(static_cast<std::size_t>(grid.values));
  // Points are placed by value index, the number by which the edges name their ends.
  for (int v = 0; v < grid.values; ++v) points[static_cast<std::size_t>(v)] = grid.Point(v);
  close_triangles(edges, points, free_value, in_water, results.triangles);
  // The edge list stored above stays in the results on this return, unlike on the earlier
  // failures.
  if (results.triangles.m_nTriCount <= 0) return -1;
  results.triangles.RebuildExtraFlags(grid.meshValues);
  results.triangles.RebuildRanges(map, results.contGroup);
  return 0;
}
