/*
 * Fills a set of results with small fixed values for the tests to compare. fill_results hands each
 * part to its own helper: mesh values, triangles with their edges, contour lines and averaging
 * areas. The triangles name mesh values by index, so both helpers must be changed together. Within
 * a helper, counts and capacities are set before the memory is requested, and the values come
 * last.
 */
#include "tests/model/result_fixture.h"

#include <memory>

namespace {

void fill_grid(CDigitalMap& map) {
  // kd[i] belongs to at[i]. Entries 0 to 5 run along the rows, index = row * 3 + column, so 4 is
  // (10, 10); 6 and 7 are the element centres.
  const double kd[] = {0.11, 0.52, 0.93, 0.34, 0.75, 0.26, 0.47, 0.68};
  const CPointD at[] = {CPointD(0, 0),   CPointD(10, 0),  CPointD(20, 0), CPointD(0, 10),
                        CPointD(10, 10), CPointD(20, 10), CPointD(5, 3),  CPointD(15, 7)};
  map.SetalCount(8);
  map.SetmsCount(6);
  map.SetmxCount(3);
  map.SetmyCount(2);
  // The allocations take no size, so the four counts above must already be set.
  map.NewMemValue();
  map.NewMemFlag();
  map.NewMemLSsw();
  for (int i = 0; i < 8; ++i) {
    CCalValue v;
    v.SetPoint(at[i].x, at[i].y);
    v.SetKD(kd[i]);
    map.SetValue(i, v);
  }
  for (int i = 0; i < 6; ++i) map.SetDrawFlag(i, i % 2);
  map.SetHH(2.5);
  map.CheckCalMesh(10.0, CPointD(0, 0), CPointD(20, 10));
  map.SetLSsw(1, 2, -1);  // a node without a value
  map.SetKijyunP(CPointD(1.5, 2.5));
  map.SetPitch_T(5.0);
  map.SetPitch_Y(4.0);
}

void fill_triangles(CTriLine& edges, CTriangleTable& table) {
  // Edge i joins these two mesh values; edge 1, from 1 to 3, is the diagonal shared by both
  // triangles.
  const int ends[5][2] = {{0, 1}, {1, 3}, {0, 3}, {1, 4}, {3, 4}};
  edges.SetmyCount(5);
  edges.NewMemTriLine();
  for (int i = 0; i < 5; ++i) {
    CTriLineZokusei e;
    e.SetPointSt(ends[i][0]);
    e.SetPointEd(ends[i][1]);
    edges.SetTriLine(i, e);
  }
  table.Allocate(2);
  // Three entries for each triangle: triangle 1 has edges 1, 3, 4 and corners 1, 4, 3.
  table.m_pTriEdge = {0, 1, 2, 1, 3, 4};
  table.m_pTriValue = {0, 1, 3, 1, 4, 3};
  table.AllocateEdgeTri(5);
  // Two entries for each edge, the triangles beside it. Edge 1 has 0 and 1; a negative second
  // entry means that no other triangle adjoins.
  table.m_pEdgeTri = {0, -1, 0, 1, 0, -2, 1, -1, 1, -1};
}

// The line's vertex count must be set before PNewMemPoint, which is given only the line number.
// Line i may lie past the group's count, but not past its capacity.
void add_contour_line(CContGroup& g, int i, double z, std::initializer_list<CContPoint> points) {
  g.PSetCount(i, static_cast<int>(points.size()));
  g.PSetZ(i, z);
  g.PNewMemPoint(i);
  int j = 0;
  for (const CContPoint& p : points) g.PSetContPoint(i, j++, p);
}

// The visible flag belongs to the segment that starts at this vertex, so a 0 on (4, 3) hides the
// stretch to (6, 3).
CContPoint contour_vertex(double x, double y, int label = 0, int visible = 1) {
  CContPoint p;
  p.m_pt = CPointD(x, y);
  p.m_nLabel = label;
  p.m_nVisible = visible;
  return p;
}

void fill_contours(CContGroup (&groups)[2]) {
  groups[0].SetmyMaxCount(5);
  groups[0].SetmyIncCnt(5);
  groups[0].NewMemPolyLine();
  add_contour_line(groups[0], 0, 0.3, {contour_vertex(0, 1), contour_vertex(2, 2, 1), contour_vertex(4, 3, 0, 0), contour_vertex(6, 3)});
  add_contour_line(groups[0], 1, 0.6, {contour_vertex(1, 5), contour_vertex(3, 6)});
  groups[0].SetmyCount(2);
  groups[1].SetmyMaxCount(1);
  groups[1].SetmyIncCnt(3);
  groups[1].NewMemPolyLine();
  add_contour_line(groups[1], 0, 1.5, {contour_vertex(8, 1, 0, 0), contour_vertex(9, 2), contour_vertex(9, 4)});
  groups[1].SetmyCount(1);
}

void fill_areas(CAveArea& areas) {
  auto first = std::make_unique<CPolyLine>(CPointD(-1, -1));
  // The first point is repeated at the end to close the ring.
  for (CPointD p : {CPointD(12, -1), CPointD(12, 12), CPointD(-1, 12), CPointD(-1, -1)}) first->AddPolyLine(p);
  auto second = std::make_unique<CPolyLine>(CPointD(8, 8));
  for (CPointD p : {CPointD(22, 8), CPointD(22, 12), CPointD(15, 14), CPointD(8, 12), CPointD(8, 8)}) {
    second->AddPolyLine(p);
  }
  areas.AddAveArea(std::move(first));
  areas.AddAveArea(std::move(second));
  areas.SetmyCount(2);
}

}  // namespace

void fill_results(const ResultParts& parts) {
  fill_grid(parts.digitalMap);
  fill_triangles(parts.triLine, parts.triangles);
  fill_contours(parts.contGroup);
  fill_areas(parts.aveArea);
  parts.contPara.SetElseCnt(1, 2);
  const double levels[] = {1.25, 2.75};
  // SetEList receives no length, so the count of 2 has to be set first.
  parts.contPara.SetEList(1, levels);
  parts.contPara.SetClrR1(0, 0.1);
  parts.contPara.SetClrR2(1, 3.0);
  parts.contPara.CalMaxLength(2.0, 10.0);
}

AverageSettings fixture_averages() {
  AverageSettings s;
  s.kind = 0;
  s.method = 1;
  s.origin = CPointD(0, 0);
  s.angle = 0.0;
  return s;
}
