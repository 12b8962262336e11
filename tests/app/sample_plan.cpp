#include "tests/app/sample_plan.h"

#include <string>
#include <vector>

#include "model/vorn_windoc.h"
#include "platform/text.h"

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

void build_sample_harbour(CVORN_WINDoc& doc) {
  doc.OnNewDocument();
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

  // Land: a coastline chain along the top of the basin.
  std::vector<int> coast = add_points(doc, {{0, 400}, {150, 380}, {300, 390}, {450, 370}, {600, 400}});
  std::vector<int> coast_lines;
  for (std::size_t k = 0; k + 1 < coast.size(); ++k)
    coast_lines.push_back(add_line(doc, coast[k], coast[k + 1], 1, k % 2 ? 1 : 0));
  add_block(doc, {200, 395}, "地形", 1, 0, 0.0, coast, coast_lines, {-30, 400}, {630, 400});

  // An island and a detached breakwater.
  std::vector<int> island = add_points(doc, {{80, 150}, {140, 170}, {150, 230}, {90, 245}, {60, 200}});
  const std::vector<int> island_lines = add_ring(doc, island, 2, 2);
  add_block(doc, {105, 200}, "島堤", 2, 0, 0.0, island, island_lines);
  std::vector<int> breakwater = add_points(doc, {{280, 200}, {460, 200}, {460, 212}, {280, 212}});
  const std::vector<int> breakwater_lines = add_ring(doc, breakwater, 2, 4);
  add_block(doc, {370, 206}, "島堤", 2, 0, 0.0, breakwater, breakwater_lines);

  // The depth line at y = 300 splits the basin into a shallow and a deep area.
  const std::vector<int> depth = add_points(doc, {{0, 300}, {600, 300}});
  const std::vector<int> sea = add_points(doc, {{600, 0}, {0, 0}});
  const int depth_line = add_line(doc, depth[0], depth[1], 3, 0);
  const int east_closing = add_line(doc, depth[1], coast[4], 3, 0, 2);
  const int west_closing = add_line(doc, coast[0], depth[0], 3, 0, 2);
  std::vector<int> shallow_points = {depth[0], depth[1], coast[4], coast[3], coast[2],
                                     coast[1], coast[0], depth[0]};
  std::vector<int> shallow_lines = {depth_line, east_closing, coast_lines[3], coast_lines[2],
                                    coast_lines[1], coast_lines[0], west_closing};
  add_block(doc, {520, 340}, "-6.0m", 3, 2, -6.0, shallow_points, shallow_lines);

  const int east_sea = add_line(doc, depth[1], sea[0], 3, 0, 2);
  const int south_sea = add_line(doc, sea[0], sea[1], 3, 0, 2);
  const int west_sea = add_line(doc, sea[1], depth[0], 3, 0, 2);
  std::vector<int> deep_points = {depth[0], depth[1], sea[0], sea[1], depth[0]};
  std::vector<int> deep_lines = {depth_line, east_sea, south_sea, west_sea};
  add_block(doc, {520, 90}, "-12.0m", 3, 1, -12.0, deep_points, deep_lines);

  // The computation area over the basin: 10 m mesh.
  doc.m_CalArea.SetPoint(20, 20);
  doc.m_CalArea.SetMeshPitch(10.0);
  doc.m_CalArea.SetMeshCountX(57);
  doc.m_CalArea.SetMeshCountY(35);
  doc.SetModifiedFlag(false);
}
