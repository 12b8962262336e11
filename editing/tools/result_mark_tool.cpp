/*
 * Places, moves and deletes the marks of the result drawing: the frame, the north mark and the
 * incidence marks. A change usually draws the old mark away, alters the settings inside a
 * DocumentCommit, draws the new mark and applies. The order is essential, because the layers read
 * the settings and the pick at the moment of drawing.
 */
#include "editing/tools/result_mark_tool.h"

#include "display/result_layers.h"
#include "editing/machine/tool_state.h"
#include "editing/modes/tool_modes.h"
#include "editing/tools/click_world.h"
#include "editing/tools/result_drawing.h"
#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/gamen.h"
#include "model/plan/incidence_marks.h"
#include "platform/prompt.h"

namespace {

constexpr const char* kIncidentLimitText = "入射方向数が最大(10)に達しています。";
constexpr const char* kIncidentCaption = "入射波";

}  // namespace

ToolAnswer ResultMarkTool::left_down(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  const CPointD at = click_world(e);
  switch (host_.tools().m_nToolMode) {
    case kModeFrameMove: move_frame(at); break;
    case kModeNorthMark: place_north(at); break;
    case kModeIncidenceAdd: add_incident(at); break;
    case kModeIncidenceMove: move_incident(at); break;
    case kModeIncidenceDelete: delete_incident(at); break;
    default: break;
  }
  return ToolAnswer::Handled;
}

ToolAnswer ResultMarkTool::right_down(const platform::ViewEvent&) {
  ToolState& t = host_.tools();
  if (t.m_nToolMode != kModeIncidenceMove || t.m_nPickNyusya < 0) return ToolAnswer::Default;
  const int mark = t.m_nPickNyusya;
  // The mark is erased while it still counts as picked, then drawn again as unpicked. Its position
  // does not change, so no commit is needed.
  draw_incident(mark, true);
  t.m_nPickNyusya = -1;
  draw_incident(mark);
  repaint_over_erased_text(host_);
  return ToolAnswer::Handled;
}

void ResultMarkTool::draw(const std::function<void(ResultLayers&, platform::DrawContext&)>& what) {
  draw_result_layers_now(host_, what);
}

void ResultMarkTool::draw_incident(int mark, bool erase) {
  // The label is no XOR text: it is erased by drawing it in black.
  draw([mark, erase](ResultLayers& layers, platform::DrawContext& dc) { layers.NyusyaDisp(dc, mark, 1, erase ? 0 : 1); });
}

void ResultMarkTool::move_frame(CPointD to) {
  DocumentCommit edit(host_.door());
  edit.drawn_on_origin();
  // The same call stands on both sides of the change: first for the frame at its old centre, then
  // at the new one.
  draw([](ResultLayers& layers, platform::DrawContext& dc) { layers.ZWakuDisp(dc, 1); });
  edit.settings().m_dFrameCenterX = to.x;
  edit.settings().m_dFrameCenterY = to.y;
  draw([](ResultLayers& layers, platform::DrawContext& dc) { layers.ZWakuDisp(dc, 1); });
  edit.apply();
}

void ResultMarkTool::place_north(CPointD at) {
  DocumentCommit edit(host_.door());
  edit.drawn_on_origin();
  // A last argument of 0 erases and 1 draws. The erase has to run while the settings still hold
  // the old place.
  draw([](ResultLayers& layers, platform::DrawContext& dc) { layers.JihokuDisp(dc, 1, 0); });
  edit.settings().m_ptNorth = at;
  draw([](ResultLayers& layers, platform::DrawContext& dc) { layers.JihokuDisp(dc, 1, 1); });
  edit.apply();
  repaint_over_erased_text(host_);
}

void ResultMarkTool::OnJihokuSyoukyo() {
  DocumentCommit edit(host_.door());
  edit.drawn_on_origin();
  draw([](ResultLayers& layers, platform::DrawContext& dc) { layers.JihokuDisp(dc, 1, 0); });
  edit.settings().m_ptNorth = CPointD(kNorthNotPlaced, kNorthNotPlaced);
  // Unsetting is a change of the drawing: closing must not lose it.
  edit.apply();
  repaint_over_erased_text(host_);
}

void ResultMarkTool::add_incident(CPointD at) {
  // The mark at once; the repaint of the commit then lays its label under
  // what is drawn after it.
  DocumentCommit edit(host_.door());
  edit.drawn_on_origin();
  if (!add_incident_mark(edit.settings(), at)) {
    // The edit is given up before the message appears, so none stays open while the user reads it.
    edit.refuse();
    host_.prompt().tell(kIncidentLimitText, kIncidentCaption, platform::Icon::Warning);
    return;
  }
  // The count already includes the new mark, which is the last: with 4 marks it is number 3.
  draw_incident(edit.settings().m_nIncidentCount - 1);
  edit.apply();
}

void ResultMarkTool::move_incident(CPointD at) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  // The first click only picks the nearest mark; later clicks place it. The pick is not cleared
  // after placing, so the same mark can be placed again until a right click releases it.
  if (t.m_nPickNyusya < 0) {
    const int nearest = doc.SelNyusya(at.x, at.y);
    if (nearest < 0) return;
    draw_incident(nearest, true);
    t.m_nPickNyusya = nearest;
    draw_incident(nearest);
    repaint_over_erased_text(host_);
    return;
  }
  const int mark = t.m_nPickNyusya;
  DocumentCommit edit(host_.door());
  edit.drawn_on_origin();
  draw_incident(mark, true);
  edit.settings().m_ptIncident[mark] = at;
  draw_incident(mark);
  edit.apply();
  repaint_over_erased_text(host_);
}

void ResultMarkTool::delete_incident(CPointD at) {
  const int nearest = host_.document().SelNyusya(at.x, at.y);
  if (nearest < 0) return;
  DocumentCommit edit(host_.door());
  edit.drawn_on_origin();
  // Erased before the deletion, because afterwards this number may stand for another mark or for
  // none.
  draw_incident(nearest, true);
  delete_incident_mark(edit.settings(), nearest);
  edit.apply();
  repaint_over_erased_text(host_);
}
