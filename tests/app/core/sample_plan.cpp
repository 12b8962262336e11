#include "tests/app/core/sample_plan.h"

#include <string>
#include <vector>

#include "model/change/vorn_windoc.h"
#include "platform/text.h"
#include "tests/fixture_writes.h"

namespace {

// Adds the points and returns their numbers.
std::vector<int> add_points(CVORN_WINDoc& doc, const std::vector<CPointD>& corners) {
  std::vector<int> numbers;
  for (const CPointD& p : corners) numbers.push_back(doc.m_Sokuten.AddSokuten(p.x, p.y, 0, 0, ""));
  return numbers;
}

int add_line(CVORN_WINDoc& doc, int from, int to, int flag, int type, int shape = 0) {
  const CPointD a = doc.m_Sokuten.GetZokusei(from).GetPoint();
  const CPointD b = doc.m_Sokuten.GetZokusei(to).GetPoint();
  return doc.m_Line.Add_Line(a.x, a.y, b.x, b.y, 0, shape, type, doc.m_Inf.m_dReflect[type], 0.0,
                             flag, from, to);
}

// A closed ring of lines through `ring` (first point repeated at the end).
std::vector<int> add_ring(CVORN_WINDoc& doc, std::vector<int>& ring, int flag, int type) {
  std::vector<int> lines;
  for (std::size_t k = 0; k < ring.size(); ++k)
    lines.push_back(add_line(doc, ring[k], ring[(k + 1) % ring.size()], flag, type));
  ring.push_back(ring.front());
  return lines;
}

void add_block(CVORN_WINDoc& doc, CPointD ref, const std::string& name_utf8, int flag, int order,
               double depth, const std::vector<int>& points, const std::vector<int>& lines,
               CPointD start_end = {}, CPointD last_end = {}) {
  doc.m_Block.Add_Block(ref.x, ref.y, platform::utf8_to_cp932(name_utf8), flag, order, depth,
                        points.data(), lines.data(), static_cast<int>(points.size()),
                        static_cast<int>(lines.size()), start_end, last_end);
}

}  // namespace

void build_sample_harbour(CVORN_WINDoc& document) {
  document.OnNewDocument();
  FixtureWrites writes(document);
  CVORN_WINDoc& doc = writes.doc();
  doc.m_Inf.m_dReflect[0] = 1.0;
  doc.m_Inf.m_dReflect[1] = 0.9;
  doc.m_Inf.m_dReflect[2] = 0.5;
  doc.m_Inf.m_dReflect[4] = 0.3;
  // Regular waves of 1.5 m and 7 s from the open south; the design tide is
  // the datum, so the shallow area (ground -6.0) is 6 m deep and the deep
  // one (ground -12.0) 12 m.
  doc.m_Inf.m_nWaveType = 0;
  doc.m_Inf.m_dWaveHeight = 1.5;
  doc.m_Inf.m_dPeriod = 7.0;
  doc.m_Inf.m_dIncidentAngle = 80.0;
  doc.m_Inf.SetTideAndGround(0.0, -6.0);

  // Land: one coastline chain with the land on its left, from the western
  // headland up the west shore, along the head of the bay and down the east
  // shore to the eastern headland.
  const std::vector<int> coast = add_points(doc, {{40, 0},
                                                  {20, 150},
                                                  {0, 300},
                                                  {0, 400},
                                                  {150, 380},
                                                  {300, 390},
                                                  {450, 370},
                                                  {600, 400},
                                                  {600, 300},
                                                  {580, 150},
                                                  {560, 0}});
  enum { kWestHead, kWestShore, kWestDepth, kHeadWest, kHeadEast = 7, kEastDepth, kEastShore, kEastHead };
  std::vector<int> coast_lines;
  for (int k = 0; k + 1 < static_cast<int>(coast.size()); ++k) {
    const bool head_of_bay = k >= kHeadWest && k < kHeadEast;
    coast_lines.push_back(add_line(doc, coast[k], coast[k + 1], 1, head_of_bay ? (k - kHeadWest) % 2 : 1));
  }
  const auto at = [&doc](int point) { return doc.m_Sokuten.GetZokusei(point).GetPoint(); };
  add_block(doc, {200, 395}, "地形", 1, -1, 1.0, coast, coast_lines, at(coast.front()), at(coast.back()));

  // An island and a detached breakwater in the deep water, rings counter-clockwise.
  std::vector<int> island = add_points(doc, {{80, 150}, {140, 170}, {150, 230}, {90, 245}, {60, 200}});
  const std::vector<int> island_lines = add_ring(doc, island, 2, 2);
  add_block(doc, {105, 200}, "島堤", 2, -1, 1.0, island, island_lines);
  std::vector<int> breakwater = add_points(doc, {{280, 200}, {460, 200}, {460, 212}, {280, 212}});
  const std::vector<int> breakwater_lines = add_ring(doc, breakwater, 2, 4);
  add_block(doc, {370, 206}, "島堤", 2, -1, 1.0, breakwater, breakwater_lines);

  // The depth line at y = 300 parts the bay into the deep outer area, open
  // to the sea across the headlands (a closing line), and the shallow inner
  // one. Both rings run counter-clockwise; the deep one starts where the
  // water-area tool starts it, at the depth line's eastern end (a ring
  // closed through branching points starts at one), so that the blocks
  // recognised by clicks give the same zones in the same order.
  const int depth_line = add_line(doc, coast[kWestDepth], coast[kEastDepth], 3, 0);
  const int sea_line = add_line(doc, coast[kEastHead], coast[kWestHead], 3, 0, 2);
  const std::vector<int> deep_points = {coast[kEastDepth], coast[kWestDepth], coast[kWestShore], coast[kWestHead],
                                        coast[kEastHead],  coast[kEastShore], coast[kEastDepth]};
  const std::vector<int> deep_lines = {depth_line, coast_lines[kWestShore], coast_lines[kWestHead],
                                       sea_line,   coast_lines[kEastShore], coast_lines[kEastDepth]};
  add_block(doc, {520, 90}, "-12.0m", 3, 1, -12.0, deep_points, deep_lines);

  std::vector<int> shallow_points = {coast[kWestDepth], coast[kEastDepth]};
  std::vector<int> shallow_lines = {depth_line};
  for (int k = kHeadEast; k >= kWestDepth; --k) {
    shallow_points.push_back(coast[k]);
    shallow_lines.push_back(coast_lines[k]);
  }
  add_block(doc, {520, 340}, "-6.0m", 3, 2, -6.0, shallow_points, shallow_lines);

  // The computation area over the bay: 10 m mesh, its nodes off every line.
  doc.m_CalArea.SetPoint(15, 15);
  doc.m_CalArea.SetMeshPitch(10.0);
  doc.m_CalArea.SetMeshCountX(58);
  doc.m_CalArea.SetMeshCountY(38);

  // The drawing frame on the harbour: centred on the plan (600 m by 400 m)
  // at 1:2000, where the A3 landscape frame (400 mm by 257 mm) spans 800 m
  // by 514 m, so the first print holds the whole plan.
  doc.m_Inf.m_dFrameCenterX = 300.0;
  doc.m_Inf.m_dFrameCenterY = 200.0;
  doc.m_Inf.m_nScale = 2000;
}
