/*
 * Answers clicks that move the frame, place the north mark, or add, move and delete incidence
 * marks, all kept in the document's m_Inf. A change of place erases at the old position, writes
 * the new one, draws again and commits. The erase has to come first, since the drawing calls get
 * no position and take it from the document. Moving an incidence mark takes two clicks, with the
 * picked mark held in the tool state between them.
 */
#include "editing/result_mark_tool.h"

#include "display/result_layers.h"
#include "editing/click_world.h"
#include "editing/result_drawing.h"
#include "model/document_commit.h"
#include "model/gamen.h"
#include "model/incidence_marks.h"
#include "model/tool_modes.h"
#include "model/tool_state.h"
#include "model/vorn_windoc.h"
#include "platform/prompt.h"

namespace {

constexpr const char* kIncidentLimitText = "入射方向数が最大(10)に達しています。";
constexpr const char* kIncidentCaption = "入射波";

}  // namespace

ToolAnswer ResultMarkTool::left_down(const platform::ViewEvent& e) {
  const CPointD at = click_world(e);
  switch (host_.tools().m_nToolMode) {
    case kModeFrameMove: move_frame(at); break;
    case kModeNorthMark: place_north(at); break;
    case kModeIncidenceAdd: add_incident(at); break;
    case kModeIncidenceMove: move_incident(at); break;
    case kModeIncidenceDelete: delete_incident(at); break;
    default: break;
  }
  // Left clicks are reported as handled even when the mode has no case above or the click changed
  // nothing.
  return ToolAnswer::Handled;
}

ToolAnswer ResultMarkTool::right_down(const platform::ViewEvent&) {
  ToolState& t = host_.tools();
  // Without a picked mark there is nothing to let go, and the right click keeps its default
  // meaning.
  if (t.m_nToolMode != kModeIncidenceMove || t.m_nPickNyusya < 0) return ToolAnswer::Default;
  const int mark = t.m_nPickNyusya;
  draw_incident(mark, true);
  // The erasing draw runs while the pick is still set and the second one after it is cleared, so
  // each sees the tool state that belongs to it.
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
  CVORN_WINDoc& doc = host_.document();
  // The same call is made before and after the move: this one must still find the old centre in
  // the document.
  draw([](ResultLayers& layers, platform::DrawContext& dc) { layers.ZWakuDisp(dc, 1); });
  doc.m_Inf.m_dFrameCenterX = to.x;
  doc.m_Inf.m_dFrameCenterY = to.y;
  draw([](ResultLayers& layers, platform::DrawContext& dc) { layers.ZWakuDisp(dc, 1); });
  commit_unrefused_change(doc, &host_, false);
}

void ResultMarkTool::place_north(CPointD at) {
  CVORN_WINDoc& doc = host_.document();
  draw([](ResultLayers& layers, platform::DrawContext& dc) { layers.JihokuDisp(dc, 1, 0); });
  doc.m_Inf.m_ptNorth = at;
  draw([](ResultLayers& layers, platform::DrawContext& dc) { layers.JihokuDisp(dc, 1, 1); });
  commit_unrefused_change(doc, &host_, false);
  repaint_over_erased_text(host_);
}

void ResultMarkTool::OnJihokuSyoukyo() {
  CVORN_WINDoc& doc = host_.document();
  draw([](ResultLayers& layers, platform::DrawContext& dc) { layers.JihokuDisp(dc, 1, 0); });
  // Both coordinates take the marker value that stands for no north mark. The erase above needs
  // the old position, so it cannot come after this.
  doc.m_Inf.m_ptNorth = CPointD(kNorthNotPlaced, kNorthNotPlaced);
  // Unsetting is a change of the drawing: closing must not lose it.
  commit_unrefused_change(doc, &host_, false);
  repaint_over_erased_text(host_);
}

void ResultMarkTool::add_incident(CPointD at) {
  CVORN_WINDoc& doc = host_.document();
  // With the table full nothing was added, so there is nothing to draw or commit.
  if (!add_incident_mark(doc.m_Inf, at)) {
    host_.prompt().tell(kIncidentLimitText, kIncidentCaption, platform::Icon::Warning);
    return;
  }
  // The new mark is the last one: with a count of 3 after adding, its index is 2.
  draw_incident(doc.m_Inf.m_nIncidentCount - 1);
  commit_unrefused_change(doc, &host_, false);
}

void ResultMarkTool::move_incident(CPointD at) {
  CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  // The first click only picks the nearest mark and commits nothing. The pick is left set after a
  // move, so further clicks move the same mark again until a right click lets it go.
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
  draw_incident(mark, true);
  doc.m_Inf.m_ptIncident[mark] = at;
  draw_incident(mark);
  commit_unrefused_change(doc, &host_, false);
  repaint_over_erased_text(host_);
}

void ResultMarkTool::delete_incident(CPointD at) {
  CVORN_WINDoc& doc = host_.document();
  const int nearest = doc.SelNyusya(at.x, at.y);
  if (nearest < 0) return;
  // Erased before the deletion, because afterwards this index may name another mark or none.
  draw_incident(nearest, true);
  delete_incident_mark(doc.m_Inf, nearest);
  commit_unrefused_change(doc, &host_, false);
  repaint_over_erased_text(host_);
}
