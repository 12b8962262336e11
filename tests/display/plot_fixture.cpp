/*
 * Fills a document with a small fixed plan and made-up results, so that plot tests can know each
 * paper position beforehand. Points are added first, lines then refer to them by index, and blocks
 * refer to both. Results follow the same pattern throughout: set the count, allocate, then store
 * the values. Changing a coordinate or a count here shifts what the tests that use the plan
 * expect.
 */
#include "plot_fixture.h"

#include <memory>

#include "model/change/vorn_windoc.h"
#include "platform/text.h"

namespace {

int add_fixture_point(CVORN_WINDoc& doc, double x, double y) { return doc.m_Sokuten.AddSokuten(x, y, 0, 0, ""); }

// Reads the end coordinates from the points themselves, so the line's coordinates and its point
// indices p and q cannot disagree.
int add_fixture_line(CVORN_WINDoc& doc, int p, int q, int shape, int type, int flag) {
  const CPointD a = doc.m_Sokuten.GetZokusei(p).GetPoint(), b = doc.m_Sokuten.GetZokusei(q).GetPoint();
  return doc.m_Line.Add_Line(a.x, a.y, b.x, b.y, 0, shape, type, 0.9, 0.0, flag, p, q);
}

// The count must be set before the memory is allocated, and the memory allocated before points are
// stored. label is the index of the point that carries the label; -1 matches no point and leaves
// the contour without one.
void add_contour(CContGroup& group, int i, double z, std::initializer_list<CPointD> points, int label) {
  group.PSetCount(i, static_cast<int>(points.size()));
  group.PNewMemPoint(i);
  group.PSetZ(i, z);
  int j = 0;
  for (const CPointD& p : points) {
    CContPoint v;
    v.m_pt = p;
    v.m_nLabel = j == label ? 1 : 0;
    group.PSetContPoint(i, j++, v);
  }
}

}  // namespace

void build_fixture_plan(CVORN_WINDoc& doc) {
  doc.OnNewDocument();
  doc.SetPathName("/data/plans/plan.kvx");
  CVorn_Inf& inf = doc.m_Inf;
  inf.m_nFrameWidth = 200;
  inf.m_nFrameHeight = 150;
  inf.m_nMarginLeft = inf.m_nMarginRight = inf.m_nMarginTop = inf.m_nMarginBottom = 10;
  inf.m_dFrameCenterX = inf.m_dFrameCenterY = 0.0;
  // At 1:500 a millimetre is half a metre, so the frame shows world x from -50 to 50 and y from
  // -37.5 to 37.5.
  inf.m_nScale = 500;
  inf.m_dScreenAngle = 0.0;
  inf.m_nDrawTitle = 1;
  // The comma is deliberate test data: a title must survive in a record whose fields are separated
  // by commas.
  inf.m_strTitle = platform::utf8_to_cp932("試験港,第1案");
  inf.m_nDrawFileName = 1;
  inf.m_nDrawReflect = 1;
  for (int& style : inf.m_nLineStyle) style = 1;
  // Has to follow the loop, which would otherwise set this entry back to 1.
  inf.m_nLineStyle[0] = 6;
  inf.m_dReflect[0] = 0.9;
  inf.m_nAxis = 0;
  inf.m_nKind = 1;
  inf.m_nDispFlag = 3;
  inf.m_nColorMap = 0;
  inf.m_nTerrainLines = 1;
  inf.m_nDepthDisp = 1;
  inf.m_nWaveType = 0;
  inf.m_strDirection16 = platform::utf8_to_cp932("ＳＳＷ");
  inf.m_dPeriod = 8.0;
  inf.m_dWaveHeight = 1.0;
  inf.m_dTideLevel = 1.5;
  inf.m_nAveMethod = 1;
  inf.m_dAveTextSize = inf.m_dContTextSize = inf.m_dDigiTextSize = inf.m_dDepthTextSize = 2.5;
  inf.m_dNorthAngle = 90.0;  // north up on mathematical axes
  inf.m_ptNorth = CPointD(-40.0, 10.0);
  inf.m_dIncidentAngle = 180.0;  // from the right
  inf.m_nIncidentCount = 1;
  inf.m_ptIncident[0] = CPointD(30.0, 20.0);

  // Land block: a coastline of two lines, the second leaving the frame.
  const int p0 = add_fixture_point(doc, -45, 35), p1 = add_fixture_point(doc, -10, 35), p2 = add_fixture_point(doc, 60, 35);
  // The second line ends at world x 60, which is paper x 220 and past the 200 mm frame, so it has
  // to be clipped.
  const int land[2] = {add_fixture_line(doc, p0, p1, 0, 0, 1), add_fixture_line(doc, p1, p2, 0, 0, 1)};
  const int landPoints[3] = {p0, p1, p2};
  doc.m_Block.Add_Block(-20, 35, platform::utf8_to_cp932("地形"), 1, 0, 1.0, landPoints, land, 3, 2,
                        CPointD(-45, 35), CPointD(60, 35));
  // Water area: terrain, depth line, terrain, closing line.
  const int w0 = add_fixture_point(doc, -30, -30), w1 = add_fixture_point(doc, 30, -30), w2 = add_fixture_point(doc, 30, 0),
            w3 = add_fixture_point(doc, -30, 0);
  const int water[4] = {add_fixture_line(doc, w0, w1, 0, 0, 1), add_fixture_line(doc, w1, w2, 0, 0, 3),
                        add_fixture_line(doc, w2, w3, 0, 0, 1), add_fixture_line(doc, w3, w0, 2, 0, 1)};
  // The first point is repeated to close the ring: five points for four lines.
  const int waterPoints[5] = {w0, w1, w2, w3, w0};
  doc.m_Block.Add_Block(-20, -10, "-6.5m", 3, 1, -6.5, waterPoints, water, 5, 4, CPointD(), CPointD());

  // One averaging area around the origin with its value.
  auto polygon = std::make_unique<CPolyLine>(CPointD(-10, -10));
  for (const CPointD p : {CPointD(10, -10), CPointD(10, 10), CPointD(-10, 10), CPointD(-10, -10)}) {
    polygon->AddPolyLine(p);
  }
  // Taken before the move below, because CalAvePos still needs the polygon once the area list owns
  // it.
  const CPolyLine* area = polygon.get();
  doc.m_AveArea.AddAveArea(std::move(polygon));
  doc.m_AveArea.SetmyCount(1);
  doc.m_AveArea.NewMemAverage();
  doc.m_AveArea.NewMemAvePos();
  doc.m_AveArea.SetAverage(0, 0.512);
  doc.m_AveArea.CalAvePos(0, area);

  // Results: the computation frame starts at world (-20, -20).
  doc.m_CalArea.SetPoint(-20, -20);
  CDigitalMap& map = doc.m_DigitalMap;
  map.SetalCount(2);
  map.SetmsCount(2);
  map.NewMemValue();
  map.NewMemFlag();
  CCalValue printed;
  printed.SetPoint(10, 5);
  printed.SetKD(0.5);
  printed.Ombry(1.5);
  map.SetValue(0, printed);
  map.SetDrawFlag(0, 1);
  CCalValue hidden;
  hidden.SetPoint(12, 5);
  map.SetValue(1, hidden);
  // Stored but flagged off, so a plot has one value to print and one to leave out.
  map.SetDrawFlag(1, 0);

  CContGroup& contours = doc.m_ContGroup[1];
  contours.SetmyCount(2);
  contours.SetmyMaxCount(2);
  contours.NewMemPolyLine();
  add_contour(contours, 0, 0.5, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 1);
  add_contour(contours, 1, 1.0, {{50, 25}, {60, 25}, {80, 25}}, -1);
}
