/*
 * Turns the screen in two clicks. The first stores the pivot's point slot in the tool state and
 * steps to the direction mode, where mouse moves draw a rubber line from that pivot. The second
 * works out the turn, steps back to the pivot mode and, if the user agrees, writes the turn
 * through a commit.
 */
#include "editing/tools/rotation_tool.h"

#include "model/change/document_commit.h"
#include "editing/edits/screen_rotation.h"
#include "editing/machine/tool_feedback.h"
#include "model/geometry/gamen.h"
#include "model/change/result_presence.h"
#include "editing/modes/tool_modes.h"
#include "editing/machine/tool_state.h"
#include "model/change/vorn_windoc.h"

ToolAnswer RotationTool::left_down(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  const int mode = host_.tools().m_nToolMode;
  if (mode == kModeRotationPivot) pick_pivot(e);
  if (mode == kModeRotationDirection) turn_towards(e);
  return ToolAnswer::Handled;
}

ToolAnswer RotationTool::move(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  if (host_.tools().m_nToolMode == kModeRotationDirection) track_rubber(host_, pivot_pixel(), e.scrolled);
  return ToolAnswer::Handled;
}

// Recomputed from the stored slot on each call, so the line starts where the current screen shows
// the point.
platform::Point RotationTool::pivot_pixel() const {
  const CPointD pivot = host_.document().m_Sokuten.GetZokusei(host_.tools().m_nPickPt[0]).GetPoint();
  platform::Point at;
  host_.screen().disp_xy(pivot.x, pivot.y, at.x, at.y);
  return at;
}

void RotationTool::pick_pivot(const platform::ViewEvent& e) {
  const int pivot = host_.document().m_Sokuten.SelSokuten(e.world.x, e.world.y);
  if (pivot < 0) return;
  ToolState& t = host_.tools();
  // Stored before the mode changes, because the direction mode's moves and click read this slot.
  t.m_nPickPt[0] = pivot;
  reset_rubber(t);
  host_.enter_mode(kModeRotationDirection, ModeEntry::Step);
}

void RotationTool::turn_towards(const platform::ViewEvent& e) {
  ToolState& t = host_.tools();
  const CVORN_WINDoc& doc = host_.document();
  const CPointD pivot = doc.m_Sokuten.GetZokusei(t.m_nPickPt[0]).GetPoint();
  const std::optional<ScreenTurn> turn =
      turn_for_click(host_.screen(), pivot, {static_cast<double>(e.scrolled.x), static_cast<double>(e.scrolled.y)});
  // A click on the pivot's own pixel gives no direction: the tool waits.
  if (!turn) return;
  // Done before the question is asked, so the tool is back at picking a pivot whichever answer
  // comes.
  reset_rubber(t);
  host_.enter_mode(kModeRotationPivot, ModeEntry::Step);
  // With results the user may keep them and the screen as it is.
  const bool running = host_.computation_running();
  if (!turn_allowed(doc, running, host_.prompt())) {
    // No commit was opened here, so no view is told to repaint; the tool does it.
    host_.redraw();
    return;
  }
  DocumentCommit edit(host_.door());
  // Without this, apply() could refuse the turn, since it checks that kept results still fit the
  // screen angle.
  if (has_results(doc, running)) edit.discard_results();
  apply_screen_turn(edit.settings(), host_.screen(), *turn);
  edit.apply();
}
