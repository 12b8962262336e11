/*
 * Turns a clicked point into a contour level and puts the lines of that level on show.
 * contour_level_at() goes from the point to the nearest edge, from there to the triangle beside
 * it, and evaluates that triangle's plane. show_or_trace_contour() then works inside the caller's
 * DocumentCommit and leaves applying it to the caller.
 */
#include "computation/results/contour_insert.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "computation/contours/contour_trace.h"
#include "computation/results/contour_edit.h"
#include "model/results/cont_para.h"
#include "model/numbers/rounding.h"
#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"

namespace {

constexpr double kSameLevel = 0.0001;

struct Corner {
  double x = 0.0, y = 0.0, z = 0.0;
};

// The triangle on the click's side of edge `e`: the angle at the click from
// the edge's end to its start, taken in [0, 2 pi); beyond pi the edge's
// second triangle, else its first. Negative: none.
int triangle_beside(const CVORN_WINDoc& doc, int e, CPointD at) {
  const CTriLineZokusei& edge = doc.m_TriLine.m_pTriLine[static_cast<std::size_t>(e)];
  const CPointD s = doc.m_DigitalMap.GetValue(edge.m_nPointSt).GetPoint();
  const CPointD end = doc.m_DigitalMap.GetValue(edge.m_nPointEd).GetPoint();
  double t = std::atan2(s.y - at.y, s.x - at.x) - std::atan2(end.y - at.y, end.x - at.x);
  // For an edge from (0, 0) to (10, 0), a click at (5, 1) gives about 3.54, beyond pi, so the
  // second triangle; a click at (5, -1) gives about 2.75, so the first.
  if (t < 0.0) t += 2.0 * std::numbers::pi;
  // Each edge owns two neighbouring entries: edge 7 has its first triangle at 14 and its second at
  // 15.
  const std::size_t side = static_cast<std::size_t>(e) * 2 + (t > std::numbers::pi ? 1 : 0);
  const std::vector<int>& edge_tri = doc.m_Triangles.m_pEdgeTri;
  if (side >= edge_tri.size()) return -1;
  const int triangle = edge_tri[side];
  return triangle < doc.m_Triangles.m_nTriCount ? triangle : -1;
}

}  // namespace

std::optional<double> contour_level_at(const CVORN_WINDoc& doc, CPointD at) {
  const int e = TriLine_Search(doc, at.x, at.y);
  if (e < 0) return std::nullopt;
  const int triangle = triangle_beside(doc, e, at);
  if (triangle < 0) return std::nullopt;
  const int kind = CContPara::Slot(doc.m_Inf.m_nKind);
  Corner c[3];
  for (int k = 0; k < 3; ++k) {
    const CCalValue& value = doc.m_DigitalMap.GetValue(doc.m_Triangles.Corner(triangle, k));
    c[k] = Corner{value.GetPoint().x, value.GetPoint().y, value.GetKDH(kind)};
  }
  // dx2 is a divisor below. Corners with x of 5, 5, 9 become 9, 5, 5, which makes dx2 4 instead of
  // 0.
  if (std::fabs(c[0].x - c[1].x) < 0.0001) std::swap(c[0], c[2]);
  const double dx2 = c[0].x - c[1].x, dy2 = c[0].y - c[1].y, dz2 = c[0].z - c[1].z;
  const double dx3 = c[0].x - c[2].x, dy3 = c[0].y - c[2].y, dz3 = c[0].z - c[2].z;
  const double det = dx2 * dy3 - dx3 * dy2;
  if (std::fabs(det) < 0.000001) return std::nullopt;
  // Solves z = a*x + b*y + c0 from the corner differences. Corners (0, 0), (10, 0), (0, 10) with
  // values 1, 3, 5 give det 100, b 0.4, a 0.2 and c0 1, so the level at (5, 5) is 4.
  const double b = (dx2 * dz3 - dx3 * dz2) / det;
  if (std::fabs(dx2) < 0.000001) return std::nullopt;
  const double a = (dz2 - dy2 * b) / dx2;
  const double c0 = c[0].z - a * c[0].x - b * c[0].y;
  return ymarume(a * at.x + b * at.y + c0, 2);
}

void show_or_trace_contour(DocumentCommit& edit, double level) {
  const CVORN_WINDoc& doc = edit.document();
  const int kind = CContPara::Slot(doc.m_Inf.m_nKind);
  CContGroup& group = edit.contours(kind);
  bool found = false;
  for (int i = 0; i < group.GetmyCount(); ++i) {
    if (std::fabs(group.PGetZ(i) - level) > kSameLevel) continue;
    // Set even when the line is fully visible already, so that an existing level is not traced a
    // second time.
    found = true;
    for (int j = 0; j < group.PGetCount(i); ++j) {
      CContPoint vertex = group.PGetContPoint(i, j);
      if (vertex.m_nVisible == 1) continue;
      vertex.m_nVisible = 1;
      group.PSetContPoint(i, j, vertex);
    }
  }
  if (!found) Cal_EachCont(doc, group, kind, level);
}
