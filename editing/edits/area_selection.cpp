/*
 * Collects the slot numbers of the lines or free points that a polygon encloses. Both searches
 * walk the whole table, pass over unused slots and change nothing in the plan.
 */
#include "editing/edits/area_selection.h"

#include "editing/edits/line_edits.h"
#include "editing/edits/point_adjacency.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/area_test.h"

namespace {

// The polygon is drawn in the world, so the test's frame is the world's.
AreaTest world_area(const CPolyLine& ring) { return AreaTest(CPointD(), 0.0, &ring); }

}  // namespace

std::vector<int> lines_inside(const CVORN_WINDoc& doc, const CPolyLine& ring) {
  const AreaTest area = world_area(ring);
  std::vector<int> inside;
  for (int l = 0; l < doc.m_Line.GetMaxCount(); ++l) {
    if (!doc.m_Line.InUse(l)) continue;
    const CLineZokusei line = doc.m_Line.GetZokusei(l);
    // Only the ends are tested, so with a U-shaped ring a line from one arm to the other is taken
    // although its middle lies outside.
    if (area.Contains(line.GetPointSt()) && area.Contains(line.GetPointEd()) && !line_in_block(doc, l))
      inside.push_back(l);
  }
  return inside;
}

std::vector<int> free_points_inside(const CVORN_WINDoc& doc, const PointAdjacency& adjacency, const CPolyLine& ring) {
  const AreaTest area = world_area(ring);
  std::vector<int> inside;
  for (int p = 0; p < doc.m_Sokuten.GetMaxCount(); ++p) {
    if (!doc.m_Sokuten.InUse(p)) continue;
    // The adjacency is indexed by point slot and must match the plan as it is now; an outdated one
    // would report joined points as free.
    if (adjacency.at(p).GetLineCnt() == 0 && area.Contains(doc.m_Sokuten.GetZokusei(p).GetPoint())) inside.push_back(p);
  }
  return inside;
}
