/*
 * Draws, deletes, splits, merges and types lines, moves line ends to another point and offers
 * crossing points, one click step at a time. The tool mode says which step is due; a step stores
 * its picks in the shared tool state and enters the next mode. Line drawing goes on from the new
 * end point, while splitting, merging, re-ending and typing return to their first step. The pick
 * fields are reused with different meanings, so their content can be read only together with the
 * mode.
 */
#include "editing/tools/line_tool.h"

#include <algorithm>
#include <memory>

#include "editing/tools/asked_point.h"
#include "editing/tools/click_world.h"
#include "editing/edits/line_edits.h"
#include "model/change/document_commit.h"
#include "editing/edits/point_edits.h"
#include "editing/machine/tool_feedback.h"
#include "editing/machine/tool_machine.h"
#include "model/plan/computation_conditions.h"
#include "model/geometry/gamen.h"
#include "model/plan/line_role.h"
#include "model/change/result_presence.h"
#include "editing/modes/tool_modes.h"
#include "editing/machine/tool_state.h"
#include "model/change/vorn_windoc.h"
#include "platform/prompt.h"

namespace {

constexpr char kDeleteText[] = "選択した要素を削除します。";
constexpr char kDeleteCaption[] = "要素削除";
constexpr char kCrossingText[] = "２線分の交点を追加します";
constexpr char kCrossingCaption[] = "交点追加";
constexpr char kMergeBlockLineText[] = "ブロックで使用されている線分は合成できません";
constexpr char kMergeCaption[] = "線合成";

// The edges count as inside: with left 10 and right 20, x = 20 passes and 21 does not. A rectangle
// with left > right or top > bottom contains nothing.
bool inside(const platform::Rect& r, int x, int y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

}  // namespace

// The caller has to apply the edit to keep it. A return before that drops the whole edit, which
// the early exits below rely on.
std::unique_ptr<DocumentCommit> LineTool::begin_edit() {
  return std::make_unique<DocumentCommit>(host_.door());
}

void LineTool::entered(int mode) {
  if (mode == kModeLineAddStart || mode == kModeConnectStart) reset_rubber(host_.tools());
  if (mode == kModeCrossing) crossing_first_ = -1;
}

void LineTool::paint(platform::DrawContext& dc) { paint_asked_point(dc, host_, asked_); }

ToolAnswer LineTool::left_down(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  const CPointD world = click_world(e);
  switch (host_.tools().m_nToolMode) {
    case kModeLineAddStart: start_line(world, true); break;
    case kModeLineAddEnd: end_line(world, true); break;
    case kModeConnectStart: start_line(world, false); break;
    case kModeConnectEnd: end_line(world, false); break;
    case kModeLineDelete: return ToolAnswer::Default;  // the machine's drag
    case kModeSplitLine: pick_line(world, kModeSplitPoint); break;
    case kModeSplitPoint: split_at(world); break;
    case kModeMergeFirst: pick_line(world, kModeMergeSecond); break;
    case kModeMergeSecond: merge_with(world); break;
    case kModeCrossing: crossing_with(world); break;
    case kModeReEndFrom: pick_end_point(world); break;
    case kModeReEndTo: re_end_at(world); break;
    case kModeLineTypeOne: type_one_line(world); break;
    case kModeTypeRunFirst: pick_run_start(world); break;
    case kModeTypeRunLast: type_run(world); break;
    default: break;
  }
  return ToolAnswer::Handled;
}

ToolAnswer LineTool::move(const platform::ViewEvent& e) {
  const ToolState& t = host_.tools();
  if (t.m_nToolMode != kModeLineAddEnd && t.m_nToolMode != kModeConnectEnd) return ToolAnswer::Default;
  track_rubber(host_, anchor_pixel(), e.scrolled);
  return ToolAnswer::Handled;
}

ToolAnswer LineTool::right_down(const platform::ViewEvent&) {
  ToolState& t = host_.tools();
  if (t.m_nToolMode == kModeLineDelete && !t.m_nSelSen.empty())
    return delete_selected() ? ToolAnswer::Handled : ToolAnswer::Default;
  if (t.m_nToolMode == kModeLineAddEnd || t.m_nToolMode == kModeConnectEnd) {
    // The rubber line is erased first, because anchor_pixel needs m_nPickPt[0], which the next
    // line sets to -1. The command itself goes on and waits for a new start point.
    erase_rubber(host_, anchor_pixel());
    t.m_nPickPt[0] = t.m_nPickPt[1] = -1;
    t.m_nSelSen.clear();
    host_.enter_mode(t.m_nToolMode == kModeLineAddEnd ? kModeLineAddStart : kModeConnectStart, ModeEntry::Step);
    host_.redraw();
    return ToolAnswer::Handled;
  }
  return ToolAnswer::Default;
}

// Finishes the press that left_down handed to the machine. A drag with a rectangle adds the lines
// inside it to the selection; anything else counts as a click and toggles the line at the release
// point.
void LineTool::drag_ended(const platform::ViewEvent& up, std::optional<platform::Rect> rectangle, int pressed_mode) {
  if (pressed_mode == kModeLineDeleteDragged && rectangle)
    select_in_rectangle(ToolMachine::in_scroll_space(*rectangle, up));
  else
    toggle_deletion(click_world(up));
}

// ---- marks --------------------------------------------------------------------

platform::Point LineTool::anchor_pixel() const {
  const CPointD anchor = host_.document().m_Sokuten.GetZokusei(host_.tools().m_nPickPt[0]).GetPoint();
  platform::Point at;
  host_.screen().disp_xy(anchor.x, anchor.y, at.x, at.y);
  return at;
}

void LineTool::back_to(int mode) {
  ToolState& t = host_.tools();
  host_.enter_mode(mode, ModeEntry::Step);
  t.m_nPickSen = -1;
  host_.redraw();
}

// ---- drawing lines ------------------------------------------------------------

void LineTool::start_line(const CPointD& world, bool add_points) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  int point = -1;
  if (add_points) {
    const std::unique_ptr<DocumentCommit> edit = begin_edit();
    // The reach of the click is the mouse tolerance divided by the view's scale, so it shrinks in
    // world units as the scale grows: tolerance 6 at scale 2 gives 3.
    const PointAdded found = add_point_at_click(edit->plan(), world, doc.m_Inf.m_nMouseTol / host_.screen().GetScale());
    if (found.number < 0) return;
    if (found.added()) edit->apply();
    point = found.number;
  } else {
    point = doc.m_Sokuten.SelSokuten(world.x, world.y);
    if (point < 0) return;
  }
  t.m_nPickPt[0] = point;
  reset_rubber(t);
  host_.enter_mode(add_points ? kModeLineAddEnd : kModeConnectEnd, ModeEntry::Step);
}

void LineTool::end_line(const CPointD& world, bool add_points) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  if (!doc.m_Sokuten.InUse(t.m_nPickPt[0])) {
    // The anchor has gone: the line starts again.
    t.m_nPickPt[0] = t.m_nPickPt[1] = -1;
    reset_rubber(t);
    back_to(add_points ? kModeLineAddStart : kModeConnectStart);
    return;
  }
  // New end point and line share one edit, so a refused line takes its new point back with it.
  const std::unique_ptr<DocumentCommit> edit = begin_edit();
  int point = -1;
  bool added = false;
  if (add_points) {
    const PointAdded found = add_point_at_click(edit->plan(), world, doc.m_Inf.m_nMouseTol / host_.screen().GetScale());
    point = found.number;
    added = found.added();
  } else {
    point = doc.m_Sokuten.SelSokuten(world.x, world.y);
  }
  if (point < 0 || point == t.m_nPickPt[0]) return;
  t.m_nPickPt[1] = point;
  if (points_joined(doc, t.m_nPickPt[0], point)) {
    // A point added by this click stays.
    if (added) edit->apply();
    return;
  }
  const int line = add_line_between(edit->plan(), t.m_nPickPt[0], point, drawn_line_attributes());
  if (line < 0) return;  // the table said so; the edit is refused whole
  // Erased while m_nPickPt[0] is still the old anchor, from which the rubber line was drawn.
  erase_rubber(host_, anchor_pixel());
  // The commit repaints the view with the new line under the points.
  edit->apply();
  t.m_nPickPt[0] = point;
  reset_rubber(t);
}

// ---- deleting lines -----------------------------------------------------------

void LineTool::toggle_deletion(const CPointD& world) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  const int line = doc.m_Line.SelLine(world.x, world.y);
  if (line < 0 || line_in_block(doc, line)) return;
  // For a selected line remove() succeeds and add() is not called; for another line it fails and
  // add() gets its turn. When both fail nothing is repainted.
  if (t.m_nSelSen.remove(line) || t.m_nSelSen.add(line)) host_.redraw();
}

void LineTool::select_in_rectangle(const platform::Rect& scrolled) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  const CLine& lines = doc.m_Line;
  std::vector<int> added;
  for (int l = 0; l < lines.GetMaxCount(); ++l) {
    if (!lines.InUse(l)) continue;
    const CLineZokusei line = lines.GetZokusei(l);
    platform::Point a, b;
    host_.screen().disp_xy(line.GetPointSt().x, line.GetPointSt().y, a.x, a.y);
    host_.screen().disp_xy(line.GetPointEd().x, line.GetPointEd().y, b.x, b.y);
    // Both ends have to lie inside, so a line that merely crosses the rectangle is not taken. The
    // ends are compared in pixels, as the rectangle is. Lines selected before stay selected:
    // unlike a click, the rectangle only adds.
    if (!inside(scrolled, a.x, a.y) || !inside(scrolled, b.x, b.y)) continue;
    if (line_in_block(doc, l) || t.m_nSelSen.contains(l)) continue;
    if (t.m_nSelSen.add(l)) added.push_back(l);
  }
  if (!added.empty()) host_.redraw();
}

bool LineTool::delete_selected() {
  if (host_.prompt().ask(kDeleteText, kDeleteCaption, platform::Buttons::YesNo, platform::Icon::Warning) !=
      platform::Answer::Yes)
    return false;
  ToolState& t = host_.tools();
  const std::unique_ptr<DocumentCommit> edit = begin_edit();
  // The numbers are used before the selection is cleared, and the clearing comes before apply so
  // that the repaint finds no marks on deleted lines.
  delete_lines(edit->plan(), t.m_nSelSen.numbers());
  t.m_nSelSen.clear();
  t.m_nPickSen = -1;
  edit->apply();
  return true;
}

// ---- split and merge ----------------------------------------------------------

void LineTool::pick_line(const CPointD& world, int next_mode) {
  const CVORN_WINDoc& doc = host_.document();
  const int line = doc.m_Line.SelLine(world.x, world.y);
  if (line < 0 || line_in_block(doc, line)) return;
  ToolState& t = host_.tools();
  const CLineZokusei picked = doc.m_Line.GetZokusei(line);
  t.m_nPickSen = line;
  t.m_nPickPt[0] = picked.GetPnoSt();
  t.m_nPickPt[1] = picked.GetPnoEd();
  host_.enter_mode(next_mode, ModeEntry::Step);
  host_.redraw();
}

void LineTool::split_at(const CPointD& world) {
  const int point = host_.document().m_Sokuten.SelSokuten(world.x, world.y);
  // split_line and merge_lines have the same signature, so edit_picked_line runs both; the second
  // number is a point here and a line in merge_with.
  if (point >= 0) edit_picked_line(split_line, point, kModeSplitLine);
}

void LineTool::merge_with(const CPointD& world) {
  const int second = host_.document().m_Line.SelLine(world.x, world.y);
  if (second < 0) return;
  if (merge_meets_block_line(host_.document(), host_.tools().m_nPickSen, second)) {
    // The tool keeps waiting for another second line.
    host_.prompt().tell(kMergeBlockLineText, kMergeCaption, platform::Icon::Warning);
    return;
  }
  edit_picked_line(merge_lines, second, kModeMergeFirst);
}

void LineTool::edit_picked_line(LineEditOutcome (*edit_line)(PlanPart, int, int), int with, int first_mode) {
  const std::unique_ptr<DocumentCommit> edit = begin_edit();
  const LineEditOutcome outcome = edit_line(edit->plan(), host_.tools().m_nPickSen, with);
  // A refused click leaves the tool waiting for another.
  if (outcome == LineEditOutcome::Refused) return;
  // An outcome that is neither Refused nor Done commits nothing, yet the tool still goes back to
  // its first step.
  if (outcome == LineEditOutcome::Done) edit->apply();
  edit->refuse();
  back_to(first_mode);
}

// ---- crossing -----------------------------------------------------------------

void LineTool::crossing_with(const CPointD& world) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  const int line = doc.m_Line.SelLine(world.x, world.y);
  if (line < 0) return;
  t.m_nPickSen = line;
  t.m_nSelSen.add(line);
  // A -1 in m_nPickPt[0] means that no first line is chosen yet. The first line's number is kept
  // apart in crossing_first_, because later clicks overwrite m_nPickSen.
  if (t.m_nPickPt[0] == -1) {
    const CLineZokusei first = doc.m_Line.GetZokusei(line);
    t.m_nPickPt[0] = first.GetPnoSt();
    t.m_nPickPt[1] = first.GetPnoEd();
    crossing_first_ = line;
    host_.redraw();
    return;
  }
  if (line == crossing_first_) {
    // A second click on the first line takes it out again.
    t.m_nSelSen.remove(line);
    host_.redraw();
    return;
  }
  const std::optional<CPointD> crossing = lines_crossing(doc, crossing_first_, line);
  if (!crossing) {
    // The two lines do not cross: only the second is dropped, and the first stays chosen for
    // another try.
    t.m_nSelSen.remove(line);
    t.m_nPickSen = -1;
    host_.redraw();
    return;
  }
  // The picks below are cleared whatever the user answers, so the next click starts a new pair.
  ask_to_add_point(host_, asked_, *crossing, kCrossingText, kCrossingCaption);
  t.m_nPickSen = -1;
  t.m_nPickPt[0] = t.m_nPickPt[1] = -1;
  t.m_nSelSen.clear();
  crossing_first_ = -1;
  host_.redraw();
}

// ---- end points ---------------------------------------------------------------

void LineTool::pick_end_point(const CPointD& world) {
  const CVORN_WINDoc& doc = host_.document();
  const int point = doc.m_Sokuten.SelSokuten(world.x, world.y);
  if (point < 0 || !re_endable(doc, point)) return;
  ToolState& t = host_.tools();
  t.m_nPickTen = point;
  host_.enter_mode(kModeReEndTo, ModeEntry::Step);
  host_.redraw();
}

void LineTool::re_end_at(const CPointD& world) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  const int point = doc.m_Sokuten.SelSokuten(world.x, world.y);
  if (point < 0) return;
  const std::unique_ptr<DocumentCommit> edit = begin_edit();
  // Any outcome but Done drops the edit and keeps the first point, so the user can click another
  // target.
  if (re_end_lines(edit->plan(), t.m_nPickTen, point) != LineEditOutcome::Done) return;
  t.m_nPickTen = -1;
  // Mode and pick change before apply, so the commit's repaint already shows the tool ready for
  // the next point.
  host_.enter_mode(kModeReEndFrom, ModeEntry::Step);
  edit->apply();
}

// ---- line types ---------------------------------------------------------------

int LineTool::nearest_block_line(const CPointD& world) const {
  const CLine& lines = host_.document().m_Line;
  const int line = lines.SelLine(world.x, world.y);
  if (line < 0) return -1;
  const int flag = lines.GetZokusei(line).GetFlag();
  // The flag is tested after the pick, so when SelLine returns a line of another kind the click is
  // a miss, even with a boundary close by.
  return flag == kTerrainLine || flag == kIslandLine ? line : -1;
}

// `type` is only the preset; the accepted type goes to each of `lines`. The dialog also carries
// the document's whole coefficient table, so one OK can change both.
void LineTool::run_line_type_dialog(const std::vector<int>& lines, int type) {
  const CVORN_WINDoc& doc = host_.document();
  CHansya dialog(host_.prompt());
  dialog.m_nLineType = type >= 0 && type < kLineTypeCount ? type : -1;
  std::copy(std::begin(doc.m_Inf.m_dReflect), std::end(doc.m_Inf.m_dReflect), dialog.m_dHn.begin());
  dialog.Open();
  if (!dialogs_.run(dialog)) return;
  const std::unique_ptr<DocumentCommit> edit = begin_edit();
  // A new type or coefficient of a boundary changes what the results were
  // computed with: with results the user is asked first, and No keeps the
  // types and the coefficients in use.
  const LineTypesInUse inUse = line_types_in_use(doc.m_Line);
  const bool running = host_.computation_running();
  const bool changes = changes_line_type(doc.m_Line, lines, dialog.m_nLineType) ||
                       coefficients_in_use_differ(doc.m_Inf.m_dReflect, dialog.m_dHn, inUse);
  // Editing only the coefficient of a type that no line uses leaves `changes` false, and then no
  // question is asked.
  const bool keep = changes && !discard_agreed(doc, running, host_.prompt(), kConditionsDiscardResultsText);
  if (keep) {
    // Suppose types 1 and 3 are in use and the user edited coefficients 3 and 5: after a No, 3
    // gets the document's value back, while 5 is still stored below.
    restore_coefficients_in_use(dialog.m_dHn, doc.m_Inf.m_dReflect, inUse);
  } else if (changes && has_results(doc, running)) {
    edit->discard_results();
  }
  std::copy(dialog.m_dHn.begin(), dialog.m_dHn.end(), std::begin(edit->settings().m_dReflect));
  if (!keep) set_line_type(edit->plan(), lines, dialog.m_nLineType);
  edit->apply();
}

void LineTool::type_one_line(const CPointD& world) {
  const int line = nearest_block_line(world);
  if (line < 0) return;
  ToolState& t = host_.tools();
  // Marked and repainted before the dialog opens, so the user sees which line is meant; back_to
  // takes the mark off.
  t.m_nPickSen = line;
  host_.redraw();
  run_line_type_dialog({line}, host_.document().m_Line.GetZokusei(line).GetHtbl());
  back_to(kModeLineTypeOne);
}

void LineTool::pick_run_start(const CPointD& world) {
  const int line = nearest_block_line(world);
  if (line < 0) return;
  ToolState& t = host_.tools();
  // In the type-run modes m_nPickPt holds line numbers, not point numbers.
  t.m_nPickPt[0] = line;
  t.m_nPickSen = line;
  host_.enter_mode(kModeTypeRunLast, ModeEntry::Step);
  host_.redraw();
}

void LineTool::type_run(const CPointD& world) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  const int last = nearest_block_line(world);
  if (last < 0) return;
  const std::vector<int> run = block_run(doc, t.m_nPickPt[0], last);
  // Without a run between the two lines the first stays picked, and the tool waits for another
  // last line.
  if (run.empty()) return;
  t.m_nPickPt[1] = last;
  t.m_nPickBlk = doc.m_Block.Sel_Block_Line(last);
  t.m_nSelSen.clear();
  for (int l : run) t.m_nSelSen.add(l);
  host_.redraw();
  // The first line's type presets the dialog, even where the run mixes types. The selection and
  // the picked block last only while the dialog is up and are cleared after a cancel too.
  run_line_type_dialog(run, doc.m_Line.GetZokusei(run.front()).GetHtbl());
  t.m_nSelSen.clear();
  t.m_nPickBlk = -1;
  back_to(kModeTypeRunFirst);
}
