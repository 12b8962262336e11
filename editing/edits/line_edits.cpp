/*
 * Changes the line table for the line tools and answers the questions asked before such a change.
 * Split and merge first refuse unsuitable lines, then look for a line that already joins the new
 * ends, and write last. They add new lines through add_line_between before deleting the old ones,
 * so a full table loses nothing. Lines of blocks are not split or merged and points of blocks are
 * not re-ended, since blocks list both by number.
 */
#include "editing/edits/line_edits.h"

#include <algorithm>
#include <cmath>

#include "model/change/vorn_windoc.h"
#include "model/geometry/geometry.h"
#include "model/numbers/rounding.h"

namespace {

constexpr double kCrossingApart = 0.1;

CPointD point_at(const CVORN_WINDoc& doc, int point) { return doc.m_Sokuten.GetZokusei(point).GetPoint(); }

bool lists(const std::vector<int>& numbers, int number) {
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// The two ends of the line that replaces `first` and `second` joined at a
// shared point: the first's far end, then the second's; none when they
// share no end. Later tests override earlier ones.
std::optional<std::pair<int, int>> far_ends(const CLineZokusei& first, const CLineZokusei& second) {
  const int p0 = first.GetPnoSt(), p1 = first.GetPnoEd();
  const int s2 = second.GetPnoSt(), e2 = second.GetPnoEd();
  std::optional<std::pair<int, int>> ends;
  if (p0 == s2) ends = std::pair{p1, e2};
  if (p1 == s2) ends = std::pair{p0, e2};
  if (p0 == e2) ends = std::pair{p1, s2};
  if (p1 == e2) ends = std::pair{p0, s2};
  return ends;
}

}  // namespace

CLineZokusei drawn_line_attributes() {
  CLineZokusei like;
  like.SetPenNo(0);
  return like;
}

bool points_joined(const CVORN_WINDoc& doc, int a, int b) { return doc.m_Line.ChkLine(a, b) == -1; }

bool line_in_block(const CVORN_WINDoc& doc, int line) {
  for (int b = 0; b < doc.m_Block.GetCount(); ++b)
    if (lists(doc.m_Block.GetZokusei(b).LineNumbers(), line)) return true;
  return false;
}

bool point_in_block(const CVORN_WINDoc& doc, int point) {
  for (int b = 0; b < doc.m_Block.GetCount(); ++b)
    if (lists(doc.m_Block.GetZokusei(b).PointNumbers(), point)) return true;
  return false;
}

bool point_ends_line(const CVORN_WINDoc& doc, int point) {
  const CLine& lines = doc.m_Line;
  for (int l = 0; l < lines.GetMaxCount(); ++l) {
    if (!lines.InUse(l)) continue;
    const CLineZokusei line = lines.GetZokusei(l);
    if (line.GetPnoSt() == point || line.GetPnoEd() == point) return true;
  }
  return false;
}

int add_line_between(PlanPart plan, int from, int to, const CLineZokusei& like) {
  const CPointD a = point_at(plan.document, from), b = point_at(plan.document, to);
  return plan.lines.Add_Line(a.x, a.y, b.x, b.y, like.GetPenNo(), like.GetLineShape(), like.GetHtbl(), like.GetRf(),
                             like.GetKt(), like.GetFlag(), from, to);
}

void delete_lines(PlanPart plan, const std::vector<int>& lines) {
  for (int l : lines)
    if (plan.lines.InUse(l)) plan.lines.DelLine(l);
}

LineEditOutcome split_line(PlanPart plan, int line, int at) {
  if (!plan.lines.InUse(line) || !plan.points.InUse(at) || line_in_block(plan.document, line)) return LineEditOutcome::Refused;
  const CLineZokusei picked = plan.lines.GetZokusei(line);
  const int start = picked.GetPnoSt(), end = picked.GetPnoEd();
  if (at == start || at == end || point_in_block(plan.document, at)) return LineEditOutcome::Refused;
  // Without this test the split would lay a second line over one that already joins the point to
  // an end.
  if (points_joined(plan.document, start, at) || points_joined(plan.document, at, end)) return LineEditOutcome::Joined;
  const int first = add_line_between(plan, start, at, picked);
  if (first < 0) return LineEditOutcome::TableFull;
  // Both halves must stand before the old line goes: splitting 5-8 at 6 adds 5-6 and 6-8. When the
  // second finds no room, the first is taken out again and the old line is still there.
  if (add_line_between(plan, at, end, picked) < 0) {
    plan.lines.DelLine(first);
    return LineEditOutcome::TableFull;
  }
  plan.lines.DelLine(line);
  return LineEditOutcome::Done;
}

LineEditOutcome merge_lines(PlanPart plan, int first, int second) {
  if (first == second || !plan.lines.InUse(first) || !plan.lines.InUse(second) || line_in_block(plan.document, first) ||
      line_in_block(plan.document, second))
    return LineEditOutcome::Refused;
  const CLineZokusei picked = plan.lines.GetZokusei(first);
  const std::optional<std::pair<int, int>> ends = far_ends(picked, plan.lines.GetZokusei(second));
  // Equal far ends mean that the two lines run between the same two points, and merging them would
  // leave a line from a point to itself.
  if (!ends || ends->first == ends->second) return LineEditOutcome::Refused;
  if (points_joined(plan.document, ends->first, ends->second)) return LineEditOutcome::Joined;
  // The merged line is added while both old ones still stand, so it needs a free place in the
  // table although the merge ends with one line fewer.
  if (add_line_between(plan, ends->first, ends->second, picked) < 0) return LineEditOutcome::TableFull;
  plan.lines.DelLine(second);
  plan.lines.DelLine(first);
  return LineEditOutcome::Done;
}

bool merge_meets_block_line(const CVORN_WINDoc& doc, int first, int second) {
  if (first == second || !doc.m_Line.InUse(first) || !doc.m_Line.InUse(second) || !line_in_block(doc, second))
    return false;
  const std::optional<std::pair<int, int>> ends = far_ends(doc.m_Line.GetZokusei(first), doc.m_Line.GetZokusei(second));
  return ends && ends->first != ends->second;
}

std::optional<CPointD> lines_crossing(const CVORN_WINDoc& doc, int first, int second) {
  if (!doc.m_Line.InUse(first) || !doc.m_Line.InUse(second)) return std::nullopt;
  const CLineZokusei a = doc.m_Line.GetZokusei(first), b = doc.m_Line.GetZokusei(second);
  const CPointD a0 = point_at(doc, a.GetPnoSt()), a1 = point_at(doc, a.GetPnoEd());
  const CPointD b0 = point_at(doc, b.GetPnoSt()), b1 = point_at(doc, b.GetPnoEd());
  double x = 0.0, y = 0.0;
  if (dcal_ktn1(a0.x, a0.y, a1.x, a1.y, b0.x, b0.y, b1.x, b1.y, &x, &y) == -1) return std::nullopt;
  // Rounded before the nearness test, so the point tested is the very point returned.
  const CPointD crossing{ymarume(x, 3), ymarume(y, 3)};
  if (!std::isfinite(crossing.x) || !std::isfinite(crossing.y)) return std::nullopt;
  if (doc.m_Sokuten.GosaSokuten(crossing.x, crossing.y, kCrossingApart) >= 0) return std::nullopt;
  return crossing;
}

bool re_endable(const CVORN_WINDoc& doc, int point) {
  return doc.m_Sokuten.InUse(point) && point_ends_line(doc, point) && !point_in_block(doc, point);
}

LineEditOutcome re_end_lines(PlanPart plan, int from, int to) {
  // `to` must be free of lines, so a moved line cannot fall on one already there, and no line can
  // join `from` to `to` and shrink to a single point.
  if (!re_endable(plan.document, from) || !plan.points.InUse(to) || point_ends_line(plan.document, to)) return LineEditOutcome::Refused;
  const CPointD at = point_at(plan.document, to);
  CLine& lines = plan.lines;
  for (int l = 0; l < lines.GetMaxCount(); ++l) {
    if (!lines.InUse(l)) continue;
    CLineZokusei line = lines.GetZokusei(l);
    if (line.GetPnoSt() != from && line.GetPnoEd() != from) continue;
    // The record keeps coordinates beside the point numbers, so both change together or the line
    // would be stored away from its point.
    if (line.GetPnoSt() == from) {
      line.SetPnoSt(to);
      line.SetPointSt(at.x, at.y);
    }
    if (line.GetPnoEd() == from) {
      line.SetPnoEd(to);
      line.SetPointEd(at.x, at.y);
    }
    lines.SetZokusei(l, line);
  }
  return LineEditOutcome::Done;
}

std::vector<int> block_run(const CVORN_WINDoc& doc, int first, int last) {
  const int block = doc.m_Block.Sel_Block_Line(first);
  if (block < 0 || doc.m_Block.Sel_Block_Line(last) != block) return {};
  const std::vector<int> ring = doc.m_Block.GetZokusei(block).LineNumbers();
  const auto start = std::find(ring.begin(), ring.end(), first);
  if (start == ring.end()) return {};
  std::vector<int> run;
  const std::size_t n = ring.size();
  for (std::size_t k = 0, i = static_cast<std::size_t>(start - ring.begin()); k < n; ++k, i = (i + 1) % n) {
    run.push_back(ring[i]);
    if (ring[i] == last) break;
  }
  return run;
}

bool changes_line_type(const CLine& table, const std::vector<int>& lines, int type) {
  if (type < 0 || type >= kLineTypeCount) return false;
  // Only the type is compared: a line that has the type but another coefficient does not count as
  // a change.
  return std::any_of(lines.begin(), lines.end(),
                     [&](int l) { return table.InUse(l) && table.GetZokusei(l).GetHtbl() != type; });
}

void set_line_type(PlanPart plan, const std::vector<int>& lines, int type) {
  // Also keeps the index into m_dReflect within the line types.
  if (type < 0 || type >= kLineTypeCount) return;
  for (int l : lines) {
    if (!plan.lines.InUse(l)) continue;
    CLineZokusei line = plan.lines.GetZokusei(l);
    line.SetHtbl(type);
    line.SetRf(plan.document.m_Inf.m_dReflect[type]);
    plan.lines.SetZokusei(l, line);
  }
}
