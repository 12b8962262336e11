/*
 * Adds averaging areas from an entered polygon and removes them by a click near their outline. In
 * the add mode clicks go to the polygon entry and a right click stores the closed ring; in the
 * remove mode a single click does it all. Both ways draw the change at once and also commit it. An
 * area has two parts, its outline and the slot of its value, which are drawn and deleted
 * separately.
 */
#include "editing/tools/average_area_tool.h"

#include "computation/results/averages.h"
#include "display/result_layers.h"
#include "editing/tools/click_world.h"
#include "editing/tools/result_drawing.h"
#include "editing/machine/tool_machine.h"
#include "model/change/document_commit.h"
#include "model/geometry/polyline.h"
#include "editing/machine/tool_state.h"
#include "model/change/vorn_windoc.h"

namespace {

// How far from its outline a click releases an area (world metres).
constexpr double kReleaseReach = 500.0;

// The colour indices of an area's value drawn and erased.
constexpr int kValueGreen = 4;
constexpr int kBlack = 0;

}  // namespace

AverageAreaTool::AverageAreaTool(ToolMachine& machine)
    : host_(machine.host()), entry_(machine, EnteredPolygon::Averaging) {}

ToolAnswer AverageAreaTool::left_down(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  if (host_.tools().m_nToolMode == kModeAverageAdd) entry_.click(click_world(e));
  if (host_.tools().m_nToolMode == kModeAverageRemove) release_area(click_world(e));
  return ToolAnswer::Handled;
}

ToolAnswer AverageAreaTool::move(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  if (host_.tools().m_nToolMode == kModeAverageAdd) entry_.follow(click_world(e));
  return ToolAnswer::Handled;
}

ToolAnswer AverageAreaTool::right_down(const platform::ViewEvent&) {
  // A right click matters only while a polygon is being entered in the add mode; otherwise it
  // keeps its default meaning.
  if (host_.tools().m_nToolMode != kModeAverageAdd || !entry_.entering()) return ToolAnswer::Default;
  close_area();
  return ToolAnswer::Handled;
}

void AverageAreaTool::close_area() {
  // Without a closed ring nothing is added and no commit is opened.
  if (entry_.close() == nullptr) return;
  const CVORN_WINDoc& doc = host_.document();
  DocumentCommit edit(host_.door());
  // Added before anything is drawn, because the drawing below needs the stored outline and slot.
  // The new area is the last one: with a count of 3, its index is 2.
  const int slot = add_average_area(edit, entry_.take());
  const CPolyLine* outline = doc.m_AveArea.PolygonAt(doc.m_AveArea.GetCount() - 1);
  // The new area at once; the repaint of the commit then lays its value
  // under the values and contours drawn after it, as every repaint does.
  draw_result_layers_now(host_, [outline, slot](ResultLayers& layers, platform::DrawContext& dc) {
    layers.DrawPolyLine(dc, outline, 1, 0, 0);
    layers.DrawAverage(dc, slot, 1, kValueGreen);
  });
  edit.apply();
}

void AverageAreaTool::release_area(CPointD world) {
  const CVORN_WINDoc& doc = host_.document();
  int slot = -1;
  const CPolyLine* outline = doc.m_AveArea.SelAveArea(world.x, world.y, kReleaseReach, slot);
  // No outline lies within reach of the click, so the document stays as it is.
  if (outline == nullptr) return;
  // The outline is drawn while it still exists: DelAveArea is given this same pointer, and it must
  // not be used after that.
  draw_result_layers_now(host_, [outline](ResultLayers& layers, platform::DrawContext& dc) {
    layers.DrawPolyLine(dc, outline, 1, 0, 0);
  });
  DocumentCommit edit(host_.door());
  edit.drawn_on_origin();
  edit.average_areas().DelAveArea(outline);
  // The value is painted over in black before DelAveragePos gives up the slot, since the drawing
  // finds the value by that slot.
  draw_result_layers_now(
      host_, [slot](ResultLayers& layers, platform::DrawContext& dc) { layers.DrawAverage(dc, slot, 1, kBlack); });
  edit.average_areas().DelAveragePos(slot);
  edit.apply();
  // Black also covers whatever lay under the value, so the erased place is repainted at the end.
  repaint_over_erased_text(host_);
}
