/*
 * Edits the contours of the document's current result kind. A left click is converted to the
 * computation frame and then either shows or adds a contour in a commit of its own, or toggles a
 * marked run in the shared tool state. Marked runs reach the document only on the right click,
 * together in one commit after the question.
 */
#include "editing/tools/contour_edit_tool.h"

#include <optional>
#include <utility>
#include <vector>

#include "computation/results/contour_insert.h"
#include "display/result_layers.h"
#include "editing/tools/click_world.h"
#include "editing/tools/result_drawing.h"
#include "model/change/document_commit.h"
#include "model/results/cont_para.h"
#include "editing/machine/contour_runs.h"
#include "editing/modes/tool_modes.h"
#include "editing/machine/tool_state.h"
#include "model/change/vorn_windoc.h"
#include "platform/prompt.h"

namespace {

constexpr char kDeleteRunsText[] = "選択線分を削除します。";
constexpr char kDeleteRunsCaption[] = "要素削除";

const CContGroup& current_group(const CVORN_WINDoc& doc) { return doc.m_ContGroup[CContPara::Slot(doc.m_Inf.m_nKind)]; }

}  // namespace

ToolAnswer ContourEditTool::left_down(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  const int mode = host_.tools().m_nToolMode;
  if (mode == kModeContourAdd) insert_contour(click_cal_frame(host_, e));
  if (mode == kModeContourRunDelete) mark_run(click_cal_frame(host_, e));
  // A click in the height check mode ends here too, swallowed without effect.
  return ToolAnswer::Handled;
}

ToolAnswer ContourEditTool::right_down(const platform::ViewEvent&) {
  const int mode = host_.tools().m_nToolMode;
  if (mode == kModeContourRunDelete) delete_marked_runs();
  return mode == kModeContourAdd ? ToolAnswer::Default : ToolAnswer::Handled;
}

void ContourEditTool::insert_contour(CPointD at) {
  const CVORN_WINDoc& doc = host_.document();
  // The level is looked up before a commit is opened, so a click that finds none starts no edit.
  const std::optional<double> level = contour_level_at(doc, at);
  if (!level) return;
  DocumentCommit edit(host_.door());
  show_or_trace_contour(edit, *level);
  edit.apply();
}

void ContourEditTool::mark_run(CPointD at) {
  const CVORN_WINDoc& doc = host_.document();
  const CContGroup& group = current_group(doc);
  int line = -1, segment = -1;
  // GetMaxLength is the reach of the pick; a -1 left in either number counts as a miss.
  group.CoLineSearch(at.x, at.y, doc.m_ContPara.GetMaxLength(), line, segment);
  if (line < 0 || segment < 0) return;
  if (!toggle_contour_run(host_.tools().m_ContourRuns, group, line, segment)) return;
  // The line at once in its new colours, then a repaint: what is drawn
  // over the contours (the marks, the outlines) comes over it again.
  draw_result_layers_now(host_, [line](ResultLayers& layers, platform::DrawContext& dc) { layers.DrawContour(dc, line, 1); });
  host_.redraw();
}

void ContourEditTool::delete_marked_runs() {
  ToolState& tools = host_.tools();
  // With nothing marked the right click just leaves the mode, without a question.
  if (tools.m_ContourRuns.empty()) {
    host_.enter_mode(kModeNone, ModeEntry::Step);
    return;
  }
  const platform::Answer answer =
      host_.prompt().ask(kDeleteRunsText, kDeleteRunsCaption, platform::Buttons::YesNo, platform::Icon::Warning);
  host_.enter_mode(kModeNone, ModeEntry::Step);
  // The runs that another window's change took while the question was up
  // are gone from the list already.
  const std::vector<ContourRun> runs = std::exchange(tools.m_ContourRuns, {});
  // The exchange has emptied the list, so a No drops the marks too, and the repaint takes them off
  // the view.
  if (answer != platform::Answer::Yes || runs.empty()) {
    host_.redraw();
    return;
  }
  DocumentCommit edit(host_.door());
  hide_contour_runs(edit.contours(CContPara::Slot(edit.document().m_Inf.m_nKind)), runs);
  edit.apply();
}
