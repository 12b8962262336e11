/*
 * Adds, moves and deletes points while keeping the copies of their coordinates in step. A position
 * is held in the point record, in the ends of the lines that meet there and in the end coordinates
 * of block chains, and place_among writes all three. Moves over several points build the
 * point-to-lines index once and reuse it, which works because a move changes coordinates and not
 * the point numbers of line ends. Checks for finite values and for neighbouring points belong to
 * the callers; place_among makes none.
 */
#include "editing/edits/point_edits.h"

#include <cmath>

#include "editing/edits/point_adjacency.h"
#include "model/change/vorn_windoc.h"
#include "model/numbers/rounding.h"

namespace {

bool is_finite_point(const CPointD& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

CPointD rounded_point(const CPointD& p) { return {ymarume(p.x, 3), ymarume(p.y, 3)}; }

PointAdded add_at(PlanPart plan, const CPointD& at, const std::string& label) {
  const int number = plan.points.AddSokuten(at.x, at.y, 0, 0, label);
  // A negative number from the table is reported as a full table; the callers have already ruled
  // out the other outcomes.
  if (number < 0) return {PointAdded::Outcome::TableFull, -1};
  return {PointAdded::Outcome::Added, number};
}

void move_chain_ends(CBlock& blocks, int point, const CPointD& to) {
  for (int b = 0; b < blocks.GetCount(); ++b) {
    CBlockZokusei block = blocks.GetZokusei(b);
    const std::vector<int>& ring = block.PointNumbers();
    // Only the first and last point of a chain matter here, so a block with the point in its
    // middle is left unwritten.
    if (ring.empty() || (ring.front() != point && ring.back() != point)) continue;
    if (ring.front() == point) block.SetSTan(to.x, to.y);
    // Not an else: in a chain that begins and ends at the same point, both ends have to move.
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

// Expects an index built from the same document with its present lines; a line missing from it
// would keep its old end coordinates.
void place_among(PlanPart plan, int point, const CPointD& to, const std::vector<std::vector<int>>& lines_at) {
  CSokutenZokusei record = plan.points.GetZokusei(point);
  record.SetPoint(to.x, to.y);
  plan.points.SetZokusei(point, record);
  if (plan.points.InRange(point)) {
    for (int l : lines_at[point]) {
      CLineZokusei line = plan.lines.GetZokusei(l);
      if (line.GetPnoSt() == point) line.SetPointSt(to.x, to.y);
      // Both ends are tested on their own, so a line that starts and ends at this point moves as a
      // whole.
      if (line.GetPnoEd() == point) line.SetPointEd(to.x, to.y);
      plan.lines.SetZokusei(l, line);
    }
  }
  move_chain_ends(plan.blocks, point, to);
}

}  // namespace

PointAdded add_point_at_click(PlanPart plan, CPointD world, double tolerance) {
  // Rounded before the search, so the distance is measured from the place that would really be
  // stored.
  const CPointD at = rounded_point(world);
  if (!is_finite_point(at)) return {PointAdded::Outcome::NotFinite, -1};
  const int near = plan.points.GosaSokuten(at.x, at.y, tolerance);
  if (near >= 0) return {PointAdded::Outcome::PointThere, near};
  return add_at(plan, at, "");
}

PointAdded add_point_apart(PlanPart plan, CPointD at, const std::string& label) {
  if (!is_finite_point(at)) return {PointAdded::Outcome::NotFinite, -1};
  const int near = plan.points.ChkSokuten(at.x, at.y);
  if (near >= 0) return {PointAdded::Outcome::PointThere, near};
  return add_at(plan, at, label);
}

void place_point(PlanPart plan, int point, CPointD to) { place_among(plan, point, to, lines_at_points(plan.document)); }

bool edit_point_coordinates(PlanPart plan, int point, CPointD to) {
  if (!plan.points.InUse(point) || !is_finite_point(to)) return false;
  // The point's own position counts: from (10,10), a change to (10.05,10) is refused, while
  // (10.2,10) is clear of it.
  if (plan.points.ChkSokuten(to.x, to.y) >= 0) return false;
  place_point(plan, point, to);
  return true;
}

std::vector<SavedPoint> save_point_positions(const CVORN_WINDoc& doc, const std::vector<int>& points) {
  std::vector<SavedPoint> saved;
  saved.reserve(points.size());
  for (int p : points) saved.push_back({p, doc.m_Sokuten.GetZokusei(p).GetPoint()});
  return saved;
}

int move_points_along(PlanPart plan, const std::vector<SavedPoint>& saved, double distance, double theta) {
  // Built once for the whole selection, which saves a pass over the line table for each point.
  const std::vector<std::vector<int>> lines_at = lines_at_points(plan.document);
  int moved = 0;
  for (const SavedPoint& s : saved) {
    // Measured from the saved position and not the present one, so a repeated call does not add up
    // distances.
    const CPointD to = rounded_point({s.at.x + distance * std::cos(theta), s.at.y + distance * std::sin(theta)});
    // The order of the selection decides the result. With points at x = 0 and x = 5 moved by 5
    // along x, the first finds its target taken and stays while the second goes to 10; in the
    // opposite order both move.
    if (!is_finite_point(to) || plan.points.ChkSokuten(to.x, to.y) >= 0) continue;
    place_among(plan, s.number, to, lines_at);
    ++moved;
  }
  return moved;
}

void restore_point_positions(PlanPart plan, const std::vector<SavedPoint>& saved) {
  const std::vector<std::vector<int>> lines_at = lines_at_points(plan.document);
  // No test for neighbours, since a restore must put every point back even where another still
  // stands close by.
  for (const SavedPoint& s : saved) place_among(plan, s.number, s.at, lines_at);
}

int delete_free_points(PlanPart plan, const std::vector<int>& points) {
  // Read from the line table at the time of the call, so lines of every kind protect their points,
  // whatever kinds the tool follows.
  const std::vector<bool> used = points_ending_lines(plan.document);
  int deleted = 0;
  for (int p : points) {
    if (!plan.points.InUse(p) || used[p]) continue;
    plan.points.DelSokuten(p);
    ++deleted;
  }
  return deleted;
}
