/*
 * Deletes what lies inside a polygon that left clicks enter and a right click closes. The closing
 * click gathers the enclosed elements, shows them, asks, and then either deletes them or takes the
 * marking back. Lines and points are gathered in the tool state's selections, contour vertices and
 * digital values in its AreaMarks, and the tool mode decides which of the two is used at each
 * step. The document is changed only in delete_marked, through one commit.
 */
#include "editing/tools/area_deletion_tool.h"

#include <utility>
#include <vector>

#include "editing/edits/area_selection.h"
#include "editing/tools/click_world.h"
#include "editing/edits/line_edits.h"
#include "model/change/document_commit.h"
#include "editing/edits/point_edits.h"
#include "editing/machine/tool_machine.h"
#include "editing/machine/area_marks.h"
#include "model/geometry/polyline.h"
#include "model/results/cont_para.h"
#include "editing/modes/tool_modes.h"
#include "editing/machine/tool_state.h"
#include "model/change/vorn_windoc.h"
#include "platform/prompt.h"

namespace {

constexpr char kDeleteText[] = "選択したﾃﾞｰﾀを削除します。";
constexpr char kDeleteCaption[] = "削除";

// Adds the numbers to a selection of the tool state, each once, up to its
// capacity.
void select_all(Selection& selection, const std::vector<int>& numbers) {
  for (const int n : numbers) selection.add(n);
}

}  // namespace

AreaDeletionTool::AreaDeletionTool(ToolMachine& machine)
    : host_(machine.host()), entry_(machine, EnteredPolygon::Deletion) {}

ToolAnswer AreaDeletionTool::left_down(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  entry_.click(click_world(e));
  return ToolAnswer::Handled;
}

ToolAnswer AreaDeletionTool::move(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  entry_.follow(click_world(e));
  return ToolAnswer::Handled;
}

ToolAnswer AreaDeletionTool::right_down(const platform::ViewEvent&) {
  // With no polygon begun the right click is not this tool's and keeps its default meaning.
  if (!entry_.entering()) return ToolAnswer::Default;
  const CPolyLine* ring = entry_.close();
  // No ring came of the closing, so nothing is gathered or asked, but the click still counts as
  // handled.
  if (ring == nullptr) return ToolAnswer::Handled;
  // Nothing enclosed means no question: the polygon is dropped and the next one can begin.
  if (!mark_inside(*ring)) {
    drop_selections();
    entry_.drop();
    return ToolAnswer::Handled;
  }
  // The band goes and the view is redrawn before the question, so the user sees the marked
  // elements while deciding.
  entry_.hide_band();
  host_.redraw();
  const bool yes = host_.prompt().ask(kDeleteText, kDeleteCaption, platform::Buttons::YesNo,
                                      platform::Icon::Warning) == platform::Answer::Yes;
  // No redraw is needed on this branch, since delete_marked either commits or redraws by itself.
  if (yes) {
    delete_marked();
  } else {
    unmark();
    entry_.drop();
    host_.redraw();
  }
  return ToolAnswer::Handled;
}

bool AreaDeletionTool::mark_inside(const CPolyLine& ring) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  switch (t.m_nToolMode) {
    case kModeLineAreaDelete:
      select_all(t.m_nSelSen, lines_inside(doc, ring));
      // The selection is tested, not the list just found, so numbers already selected count too
      // and will be deleted with the rest.
      return !t.m_nSelSen.empty();
    case kModePointAreaDelete:
      select_all(t.m_nSelTen, free_points_inside(doc, t.m_Adjacency, ring));
      return !t.m_nSelTen.empty();
    case kModeContourAreaDelete:
    case kModeDigitalMapAreaDelete:
      return mark_results(t.m_nToolMode, ring);
    default:
      return false;
  }
}

bool AreaDeletionTool::mark_results(int mode, const CPolyLine& ring) {
  // The marks are this view's own, as long as the question is up: no other
  // view shows them and the document does not change before the answer.
  const CVORN_WINDoc& doc = host_.document();
  AreaMarks& marks = host_.tools().m_AreaMarks;
  // Only one of vertices and values is filled below; without the clearing, marks of an earlier
  // polygon could be deleted along with the new ones.
  marks.clear();
  const CPointD origin = doc.m_CalArea.GetPoint();
  const double angle = doc.m_Inf.m_dScreenAngle;
  if (mode == kModeContourAreaDelete) {
    // The slot is kept with the marks, so the deletion works on the contour group that was marked
    // even if the document's current kind is different by then.
    marks.slot = CContPara::Slot(doc.m_Inf.m_nKind);
    marks.vertices = vertices_inside(doc.m_ContGroup[marks.slot], origin, angle, ring);
  } else {
    marks.values = values_inside(doc.m_DigitalMap, origin, angle, ring);
  }
  return !marks.empty();
}

void AreaDeletionTool::unmark() {
  ToolState& t = host_.tools();
  if (t.m_nToolMode == kModeContourAreaDelete || t.m_nToolMode == kModeDigitalMapAreaDelete)
    t.m_AreaMarks.clear();
  else
    drop_selections();
}

void AreaDeletionTool::delete_marked() {
  ToolState& t = host_.tools();
  const int mode = t.m_nToolMode;
  if (mode == kModeContourAreaDelete || mode == kModeDigitalMapAreaDelete) {
    // What another window's change took while the question was up has gone
    // from the marks already.
    const AreaMarks marks = std::exchange(t.m_AreaMarks, {});
    // By now the marks have been moved out of the tool state. The polygon goes as well before the
    // commit, so a repaint caused by it shows neither.
    entry_.drop();
    // The marks can have become empty during the question; then no commit is opened, and the
    // redraw only removes the polygon.
    if (marks.empty()) {
      host_.redraw();
      return;
    }
    DocumentCommit edit(host_.door());
    if (mode == kModeContourAreaDelete) hide_marked_segments(edit.contours(marks.slot), marks);
    if (mode == kModeDigitalMapAreaDelete) hide_marked_values(edit.digital_map(), marks);
    edit.apply();
    return;
  }
  DocumentCommit edit(host_.door());
  if (mode == kModeLineAreaDelete) delete_lines(edit.plan(), t.m_nSelSen.numbers());
  // A point that a line ends at now stays (a line may have come since the
  // adjacency was built).
  if (mode == kModePointAreaDelete) delete_free_points(edit.plan(), t.m_nSelTen.numbers());
  // Emptied only after the deletions above have read the numbers, and before apply, so that no
  // selection is left naming deleted elements when the views repaint.
  drop_selections();
  entry_.drop();
  edit.apply();
}

void AreaDeletionTool::drop_selections() {
  ToolState& t = host_.tools();
  // -1 means no point or line is picked.
  t.m_nPickTen = t.m_nPickSen = -1;
  t.m_nSelTen.clear();
  t.m_nSelSen.clear();
}
