/*
 * Adds a contour at a clicked point, or marks contour segments with left clicks and deletes the
 * marked runs with a right click. The tool mode decides which. Marks are kept on the document's
 * contour points, so they last from click to click without any state here. Marking and deleting
 * work on the group chosen by m_nKind, and each change goes through a DocumentCommit that ends
 * with apply.
 */
#include "editing/contour_edit_tool.h"

#include <optional>

#include "computation/results/contour_insert.h"
#include "display/result_layers.h"
#include "editing/click_world.h"
#include "editing/result_drawing.h"
#include "model/document_commit.h"
#include "model/cont_para.h"
#include "model/tool_modes.h"
#include "model/tool_state.h"
#include "model/vorn_windoc.h"
#include "platform/prompt.h"

namespace {

constexpr char kDeleteRunsText[] = "選択線分を削除します。";
constexpr char kDeleteRunsCaption[] = "要素削除";

const CContGroup& current_group(const CVORN_WINDoc& doc) { return doc.m_ContGroup[CContPara::Slot(doc.m_Inf.m_nKind)]; }

// Stops at the first mark found; a group without contours gives false.
bool any_vertex_marked(const CContGroup& group) {
  for (int i = 0; i < group.GetmyCount(); ++i)
    for (int j = 0; j < group.PGetCount(i); ++j)
      if (group.PGetContPoint(i, j).m_nDelMark != 0) return true;
  return false;
}

}  // namespace

ToolAnswer ContourEditTool::left_down(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  const int mode = host_.tools().m_nToolMode;
  if (mode == kModeContourAdd) insert_contour(click_cal_frame(host_, e));
  if (mode == kModeContourRunDelete) mark_run(click_cal_frame(host_, e));
  return ToolAnswer::Handled;
}

ToolAnswer ContourEditTool::right_down(const platform::ViewEvent&) {
  const int mode = host_.tools().m_nToolMode;
  if (mode == kModeContourRunDelete) delete_marked_runs();
  // While adding, the right click is left to the default handling; in other modes it is used up
  // even if nothing was deleted.
  return mode == kModeContourAdd ? ToolAnswer::Default : ToolAnswer::Handled;
}

void ContourEditTool::insert_contour(CPointD at) {
  const CVORN_WINDoc& doc = host_.document();
  const std::optional<double> level = contour_level_at(doc, at);
  // Returning before the commit is made means a click without a level changes nothing.
  if (!level) return;
  DocumentCommit edit(host_.door());
  show_or_trace_contour(edit, *level);
  edit.apply();
}

void ContourEditTool::mark_run(CPointD at) {
  const CVORN_WINDoc& doc = host_.document();
  int line = -1, segment = -1;
  current_group(doc).CoLineSearch(at.x, at.y, doc.m_ContPara.GetMaxLength(), line, segment);
  // Both indices start at -1, and a negative one after the search counts as a miss.
  if (line < 0 || segment < 0) return;
  mark_contours([&](CContGroup& group) { group.PolyDelSetSw(line, segment); });
  draw_result_layers_now(host_, [line](ResultLayers& layers, platform::DrawContext& dc) { layers.DrawContour(dc, line, 1); });
}

void ContourEditTool::delete_marked_runs() {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& tools = host_.tools();
  // With nothing marked there is nothing to confirm, so the right click simply leaves the mode.
  if (!any_vertex_marked(current_group(doc))) {
    tools.m_nPrevMode = 0;
    host_.enter_mode(kModeNone, ModeEntry::Step);
    return;
  }
  const platform::Answer answer =
      host_.prompt().ask(kDeleteRunsText, kDeleteRunsCaption, platform::Buttons::YesNo, platform::Icon::Warning);
  // The mode ends whatever the answer, so it is left before the answer is looked at.
  tools.m_nPrevMode = 0;
  host_.enter_mode(kModeNone, ModeEntry::Step);
  if (answer != platform::Answer::Yes) {
    mark_contours([](CContGroup& group) { group.AreaDelCanSw(); });
    host_.redraw();
    return;
  }
  DocumentCommit edit(host_.door());
  // Unlike the marks, this commit does not call leave_unmodified, because the contours themselves
  // change.
  edit.contours(CContPara::Slot(doc.m_Inf.m_nKind)).PolyDelData();
  edit.apply();
}

void ContourEditTool::mark_contours(const std::function<void(CContGroup&)>& mark) {
  // The deletion marks live on the contour points: set in a commit of
  // their own, which leaves the document's modified mark as it was.
  DocumentCommit marks(host_.door());
  marks.leave_unmodified();
  marks.drawn_on_origin();
  // The group to change is taken from the commit, not from the host's document, and mark runs at
  // once, so callers may capture locals by reference.
  mark(marks.contours(CContPara::Slot(marks.doc().m_Inf.m_nKind)));
  marks.apply();
}
