#include "editing/tools/result_pick_tool.h"

#include "display/result_layers.h"
#include "editing/tools/click_world.h"
#include "editing/tools/result_drawing.h"
#include "computation/results/digital_map_select.h"
#include "model/change/document_commit.h"
#include "model/plan/cal_area.h"
#include "model/geometry/gamen.h"
#include "model/tool_modes.h"
#include "model/tool_state.h"
#include "model/change/vorn_windoc.h"

namespace {

// The colour indices of a label drawn and erased.
constexpr int kWhite = 7;
constexpr int kBlack = 0;

}  // namespace

ToolAnswer ResultPickTool::left_down(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  const int mode = host_.tools().m_nToolMode;
  if (mode == kModeDigitalMapBase) pick_base_point(click_cal_frame(host_, e));
  if (mode == kModeDigitalMapToggle) toggle_value(click_cal_frame(host_, e));
  if (mode == kModeContourLabel) toggle_label(click_cal_frame(host_, e));
  return ToolAnswer::Handled;
}

void ResultPickTool::draw(const std::function<void(ResultLayers&, platform::DrawContext&)>& what) {
  draw_result_layers_now(host_, what);
}

ToolAnswer ResultPickTool::right_down(const platform::ViewEvent&) {
  if (host_.tools().m_nToolMode == kModeDigitalMapBase) host_.tools().m_nPickMesh = -1;
  return ToolAnswer::Default;
}

void ResultPickTool::pick_base_point(CPointD at) {
  const CVORN_WINDoc& doc = host_.document();
  const int value = doc.m_DigitalMap.SelDigitalMap(at.x, at.y, doc.m_ContPara.GetMaxLength());
  if (value < 0) return;
  host_.tools().m_nPickMesh = value;
  DocumentCommit edit(host_.door());
  CDigitalMap& map = edit.digital_map();
  map.SetKijyunP(map.GetValue(value).GetPoint());
  SetDigitalMap(map, doc.m_CalArea);
  edit.apply();
}

void ResultPickTool::toggle_value(CPointD at) {
  const CVORN_WINDoc& doc = host_.document();
  const int value = doc.m_DigitalMap.SelDigitalMap(at.x, at.y, doc.m_ContPara.GetMaxLength());
  if (value < 0) return;
  const bool hidden = doc.m_DigitalMap.GetDrawFlag(value) == 0;
  DocumentCommit edit(host_.door());
  edit.drawn_on_origin();
  edit.digital_map().SetDrawFlag(value, hidden ? 1 : 0);
  draw([value, hidden](ResultLayers& layers, platform::DrawContext& dc) {
    // A hidden value is drawn in black over its text; its mesh mark comes
    // back over it.
    layers.DrawDigital(dc, value, 1);
    if (!hidden) layers.DrawMesh(dc, value, 1, 1);
  });
  edit.apply();
  if (!hidden) repaint_over_erased_text(host_);
}

void ResultPickTool::toggle_label(CPointD at) {
  const CVORN_WINDoc& doc = host_.document();
  const int slot = doc.m_Inf.m_nKind == 0 ? 0 : 1;
  int line = -1, segment = -1;
  doc.m_ContGroup[slot].CoLineSearch(at.x, at.y, doc.m_ContPara.GetMaxLength(), line, segment);
  if (line < 0 || segment < 0) return;
  DocumentCommit edit(host_.door());
  edit.drawn_on_origin();
  CContGroup& group = edit.contours(slot);
  CContPoint start = group.PGetContPoint(line, segment);
  start.m_nLabel = start.m_nLabel == 1 ? 0 : 1;
  group.PSetContPoint(line, segment, start);
  const CPointD end = group.PGetContPoint(line, segment + 1).m_pt;
  const double z = group.PGetZ(line);
  const int colour = start.m_nLabel == 1 ? kWhite : kBlack;
  draw([&](ResultLayers& layers, platform::DrawContext& dc) { layers.HeightDisp(dc, start.m_pt, end, z, 1, colour, 0); });
  edit.apply();
  if (colour == kBlack) repaint_over_erased_text(host_);
}
