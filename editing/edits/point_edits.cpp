#include "editing/edits/point_edits.h"

#include <cmath>

#include "editing/edits/point_adjacency.h"
#include "model/change/vorn_windoc.h"
#include "model/numbers/rounding.h"

namespace {

bool is_finite_point(const CPointD& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

CPointD rounded_point(const CPointD& p) { return {ymarume(p.x, 3), ymarume(p.y, 3)}; }

PointAdded add_at(CVORN_WINDoc& doc, const CPointD& at, const std::string& label) {
  const int number = doc.m_Sokuten.AddSokuten(at.x, at.y, 0, 0, label);
  if (number < 0) return {PointAdded::Outcome::TableFull, -1};
  return {PointAdded::Outcome::Added, number};
}

void move_chain_ends(CBlock& blocks, int point, const CPointD& to) {
  for (int b = 0; b < blocks.GetCount(); ++b) {
    CBlockZokusei block = blocks.GetZokusei(b);
    const std::vector<int>& ring = block.PointNumbers();
    if (ring.empty() || (ring.front() != point && ring.back() != point)) continue;
    if (ring.front() == point) block.SetSTan(to.x, to.y);
    if (ring.back() == point) block.SetETan(to.x, to.y);
    blocks.SetZokusei(b, block);
  }
}

// The used lines that start or end at each point, by point number.
std::vector<std::vector<int>> lines_at_points(const CVORN_WINDoc& doc) {
  std::vector<std::vector<int>> at(doc.m_Sokuten.GetMaxCount());
  const CLine& lines = doc.m_Line;
  for (int l = 0; l < lines.GetMaxCount(); ++l) {
    if (!lines.InUse(l)) continue;
    const CLineZokusei line = lines.GetZokusei(l);
    for (int end : {line.GetPnoSt(), line.GetPnoEd()})
      if (doc.m_Sokuten.InRange(end) && (at[end].empty() || at[end].back() != l)) at[end].push_back(l);
  }
  return at;
}

void place_among(CVORN_WINDoc& doc, int point, const CPointD& to, const std::vector<std::vector<int>>& lines_at) {
  CSokutenZokusei record = doc.m_Sokuten.GetZokusei(point);
  record.SetPoint(to.x, to.y);
  doc.m_Sokuten.SetZokusei(point, record);
  if (doc.m_Sokuten.InRange(point)) {
    for (int l : lines_at[point]) {
      CLineZokusei line = doc.m_Line.GetZokusei(l);
      if (line.GetPnoSt() == point) line.SetPointSt(to.x, to.y);
      if (line.GetPnoEd() == point) line.SetPointEd(to.x, to.y);
      doc.m_Line.SetZokusei(l, line);
    }
  }
  move_chain_ends(doc.m_Block, point, to);
}

}  // namespace

PointAdded add_point_at_click(CVORN_WINDoc& doc, CPointD world, double tolerance) {
  const CPointD at = rounded_point(world);
  if (!is_finite_point(at)) return {PointAdded::Outcome::NotFinite, -1};
  const int near = doc.m_Sokuten.GosaSokuten(at.x, at.y, tolerance);
  if (near >= 0) return {PointAdded::Outcome::PointThere, near};
  return add_at(doc, at, "");
}

PointAdded add_point_apart(CVORN_WINDoc& doc, CPointD at, const std::string& label) {
  if (!is_finite_point(at)) return {PointAdded::Outcome::NotFinite, -1};
  const int near = doc.m_Sokuten.ChkSokuten(at.x, at.y);
  if (near >= 0) return {PointAdded::Outcome::PointThere, near};
  return add_at(doc, at, label);
}

void place_point(CVORN_WINDoc& doc, int point, CPointD to) { place_among(doc, point, to, lines_at_points(doc)); }

bool edit_point_coordinates(CVORN_WINDoc& doc, int point, CPointD to) {
  if (!doc.m_Sokuten.InUse(point) || !is_finite_point(to)) return false;
  if (doc.m_Sokuten.ChkSokuten(to.x, to.y) >= 0) return false;
  place_point(doc, point, to);
  return true;
}

std::vector<SavedPoint> save_point_positions(const CVORN_WINDoc& doc, const std::vector<int>& points) {
  std::vector<SavedPoint> saved;
  saved.reserve(points.size());
  for (int p : points) saved.push_back({p, doc.m_Sokuten.GetZokusei(p).GetPoint()});
  return saved;
}

int move_points_along(CVORN_WINDoc& doc, const std::vector<SavedPoint>& saved, double distance, double theta) {
  const std::vector<std::vector<int>> lines_at = lines_at_points(doc);
  int moved = 0;
  for (const SavedPoint& s : saved) {
    const CPointD to = rounded_point({s.at.x + distance * std::cos(theta), s.at.y + distance * std::sin(theta)});
    if (!is_finite_point(to) || doc.m_Sokuten.ChkSokuten(to.x, to.y) >= 0) continue;
    place_among(doc, s.number, to, lines_at);
    ++moved;
  }
  return moved;
}

void restore_point_positions(CVORN_WINDoc& doc, const std::vector<SavedPoint>& saved) {
  const std::vector<std::vector<int>> lines_at = lines_at_points(doc);
  for (const SavedPoint& s : saved) place_among(doc, s.number, s.at, lines_at);
}

int delete_free_points(CVORN_WINDoc& doc, const std::vector<int>& points) {
  const std::vector<bool> used = points_ending_lines(doc);
  int deleted = 0;
  for (int p : points) {
    if (!doc.m_Sokuten.InUse(p) || used[p]) continue;
    doc.m_Sokuten.DelSokuten(p);
    ++deleted;
  }
  return deleted;
}
