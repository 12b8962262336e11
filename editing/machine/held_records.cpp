/*
 * Finds out which records held by a view's tool state have changed in the document. remember()
 * copies the points, lines, block id, incidence mark and mesh value behind the state's numbers;
 * drop_changed() compares these copies with the document and clears, removes or renumbers what the
 * state holds. A point or line number without a copy passes as unchanged, so remember() has to run
 * again after the state takes new records. Contour runs and area marks carry their own evidence
 * and need no copy.
 */
#include "editing/machine/held_records.h"

#include <algorithm>

#include "editing/edits/water_area_edits.h"
#include "editing/machine/contour_runs.h"
#include "editing/machine/tool_state.h"
#include "editing/modes/tool_modes.h"
#include "model/change/vorn_windoc.h"
#include "editing/machine/area_marks.h"
#include "model/plan/incidence_mark_ids.h"
#include "model/plan/line_role.h"
#include "model/results/cont_para.h"

namespace {

// Calls `each` with every point number the state holds.
template <class Each>
void for_held_points(const ToolState& t, Each each) {
  each(t.m_nPickPt[0]);
  each(t.m_nPickPt[1]);
  each(t.m_nPickTen);
  each(t.m_nTabPrevTen);
  for (const int p : t.m_nSelTen) each(p);
}

template <class Each>
void for_held_lines(const ToolState& t, Each each) {
  each(t.m_nPickSen);
  for (const int l : t.m_nSelSen) each(l);
}

// The remembered record of `number` in entries sorted by number.
template <class Value>
const Value* find_entry(const std::vector<std::pair<int, Value>>& entries, int number) {
  // A number may be entered more than once, and the first entry is found. Which one that is does
  // not matter, as remember() reads them all from the same document state.
  const auto it = std::lower_bound(entries.begin(), entries.end(), number,
                                   [](const std::pair<int, Value>& e, int n) { return e.first < n; });
  return it != entries.end() && it->first == number ? &it->second : nullptr;
}

template <class Value>
void sort_by_number(std::vector<std::pair<int, Value>>& entries) {
  std::sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
}

// The water-area block whose new outline the candidates give (the picked
// block of the outline step, also while a zoom interrupts it); -1 when
// they give new water areas.
int edited_water_area(const ToolState& t) {
  const bool outline = t.m_nToolMode == kModeWaterEditOutline || t.m_nPrevMode == kModeWaterEditOutline;
  return outline ? t.m_nPickBlk : -1;
}

// Drops the contour runs whose line was traced anew, read, discarded or
// lost a segment of the run; true when one went.
bool drop_fallen_runs(std::vector<ContourRun>& runs, const CVORN_WINDoc& doc) {
  // A run does not say which group it came from, so it is tested against the group of the
  // document's current kind.
  const CContGroup& group = doc.m_ContGroup[CContPara::Slot(doc.m_Inf.m_nKind)];
  return std::erase_if(runs, [&](const ContourRun& run) { return !contour_run_stands(group, run); }) > 0;
}

}  // namespace

HeldRecords::HeldLine HeldRecords::held_line(const CLineZokusei& line) {
  // The end coordinates are kept beside the end point numbers, so a line that still joins the same
  // points but whose ends have moved compares as different.
  return {line.GetPnoSt(), line.GetPnoEd(), line.GetPointSt(), line.GetPointEd(), line.GetFlag(), line.GetLineShape()};
}

void HeldRecords::remember(const ToolState& state, const CVORN_WINDoc& doc) {
  points_.clear();
  lines_.clear();
  for_held_points(state, [&](int p) {
    if (p >= 0) points_.emplace_back(p, doc.m_Sokuten.GetZokusei(p).GetPoint());
  });
  for_held_lines(state, [&](int l) {
    if (l >= 0) lines_.emplace_back(l, held_line(doc.m_Line.GetZokusei(l)));
  });
  block_ = doc.m_Block.IdOf(state.m_nPickBlk);
  // The points and lines of the candidates go into the same tables as the picked ones, so one
  // lookup serves both. The tables must be sorted after this loop, not before.
  for (int b = 0; b < state.m_BlockWork.GetCount(); ++b) {
    const CBlockZokusei candidate = state.m_BlockWork.GetZokusei(b);
    for (int p : candidate.PointNumbers()) points_.emplace_back(p, doc.m_Sokuten.GetZokusei(p).GetPoint());
    for (int l : candidate.LineNumbers()) lines_.emplace_back(l, held_line(doc.m_Line.GetZokusei(l)));
  }
  sort_by_number(points_);
  sort_by_number(lines_);
  const int mark = state.m_nPickNyusya;
  // The point is read only for a place inside the mark table; otherwise a default point is kept.
  mark_ = {incident_mark_id(doc.m_Inf, mark), mark, mark >= 0 && mark < kIncidentMarks ? doc.m_Inf.m_ptIncident[mark] : CPointD{}};
  value_ = {state.m_nPickMesh, doc.m_DigitalMap.GetValue(state.m_nPickMesh).GetPoint()};
}

bool HeldRecords::candidate_holds(const CVORN_WINDoc& doc, const CBlockZokusei& candidate, int edited,
                                  Check check) const {
  const auto& p = candidate.PointNumbers();
  const auto& l = candidate.LineNumbers();
  if (!std::all_of(p.begin(), p.end(), [&](int n) { return point_holds(doc, n, check); }) ||
      !std::all_of(l.begin(), l.end(), [&](int n) { return line_holds(doc, n, check); }))
    return false;
  return candidate.GetFlag() != kWaterArea || water_candidate_stands(doc, candidate, edited);
}

bool HeldRecords::point_holds(const CVORN_WINDoc& doc, int point, Check check) const {
  // A negative number holds nothing, and a number taken since remember() has no copy to be judged
  // by; both count as holding.
  const CPointD* seen = point < 0 ? nullptr : find_entry(points_, point);
  if (!seen) return true;
  if (!doc.m_Sokuten.InUse(point)) return false;
  return check == Check::GoneOrRecast || *seen == doc.m_Sokuten.GetZokusei(point).GetPoint();
}

bool HeldRecords::line_holds(const CVORN_WINDoc& doc, int line, Check check) const {
  const HeldLine* seen = line < 0 ? nullptr : find_entry(lines_, line);
  if (!seen) return true;
  if (!doc.m_Line.InUse(line)) return false;
  const HeldLine now = held_line(doc.m_Line.GetZokusei(line));
  // A change of flag or shape drops the line under either check; the end points and their
  // coordinates count only under Changed.
  if (now.flag != seen->flag || now.shape != seen->shape) return false;
  return check == Check::GoneOrRecast || *seen == now;
}

int HeldRecords::mark_now(const CVORN_WINDoc& doc, Check check) const {
  // An identity finds the mark wherever it now stands in the list: held at place 2, it is found at
  // 1 once an earlier mark has been removed.
  if (mark_.id != 0) return find_incident_mark(doc.m_Inf, mark_.id);
  // A mark written without an identity is held by its place and point.
  const int place = mark_.place;
  // The count is clamped to the table size, so the place is within m_ptIncident before it is read.
  if (place < 0 || place >= std::clamp(doc.m_Inf.m_nIncidentCount, 0, kIncidentMarks)) return -1;
  return check == Check::GoneOrRecast || doc.m_Inf.m_ptIncident[place] == mark_.at ? place : -1;
}

bool HeldRecords::value_holds(const CVORN_WINDoc& doc, int place, Check check) const {
  // A place other than the remembered one was picked since, and there is no mesh point to compare
  // it with.
  if (place < 0 || place != value_.place) return true;
  if (place >= doc.m_DigitalMap.HeldValues()) return false;
  return check == Check::GoneOrRecast || doc.m_DigitalMap.GetValue(place).GetPoint() == value_.at;
}

bool HeldRecords::drop_changed(ToolState& state, const CVORN_WINDoc& doc, Check check) const {
  bool dropped = false;
  for (int* single : {&state.m_nPickPt[0], &state.m_nPickPt[1], &state.m_nPickTen, &state.m_nTabPrevTen}) {
    if (point_holds(doc, *single, check)) continue;
    *single = -1;
    dropped = true;
  }
  if (!line_holds(doc, state.m_nPickSen, check)) {
    state.m_nPickSen = -1;
    dropped = true;
  }
  // The results are joined with |= and not ||, so that each list is pruned even when something was
  // dropped before.
  dropped |= state.m_nSelTen.keep_only([&](int p) { return point_holds(doc, p, check); });
  dropped |= state.m_nSelSen.keep_only([&](int l) { return line_holds(doc, l, check); });
  if (state.m_nPickBlk >= 0 && block_ >= 0) {
    // The block may have moved in the list. A new index alone does not count as dropped; only a
    // block that is gone does, and its -1 clears the pick.
    const int now = doc.m_Block.IndexOf(block_);
    if (now < 0) dropped = true;
    state.m_nPickBlk = now;
  }
  // This has to follow the renumbering above, as it returns the picked block's index, which must
  // be the current one for the candidate test.
  const int edited = edited_water_area(state);
  // Walked from the last down, so that a deletion cannot shift the candidates still to be tested.
  for (int b = state.m_BlockWork.GetCount() - 1; b >= 0; --b) {
    if (candidate_holds(doc, state.m_BlockWork.GetZokusei(b), edited, check)) continue;
    state.m_BlockWork.Del_Block(b);
    dropped = true;
  }
  // A mark picked since remember() is at another place and is left alone, rather than replaced by
  // the remembered one.
  if (state.m_nPickNyusya >= 0 && state.m_nPickNyusya == mark_.place) {
    state.m_nPickNyusya = mark_now(doc, check);
    dropped |= state.m_nPickNyusya < 0;
  }
  if (!value_holds(doc, state.m_nPickMesh, check)) {
    state.m_nPickMesh = -1;
    dropped = true;
  }
  // The runs and the area marks are tested in the same way whatever `check` says.
  dropped |= drop_fallen_runs(state.m_ContourRuns, doc);
  const int slot = CContPara::Slot(doc.m_Inf.m_nKind);
  dropped |= drop_fallen_area_marks(state.m_AreaMarks, doc.m_DigitalMap, doc.m_ContGroup[slot], slot);
  return dropped;
}
