/*
 * Turns a click on the results into at most one document change. The current tool mode selects the
 * pick, and the click is first converted to computation-frame coordinates. Each pick searches the
 * const document for the nearest hit, and only a hit opens a DocumentCommit, writes through it and
 * applies it.
 */
#include "editing/tools/result_pick_tool.h"

#include "editing/tools/click_world.h"
#include "computation/results/digital_map_select.h"
#include "model/change/document_commit.h"
#include "model/plan/cal_area.h"
#include "model/geometry/gamen.h"
#include "editing/modes/tool_modes.h"
#include "editing/machine/tool_state.h"
#include "model/change/vorn_windoc.h"

ToolAnswer ResultPickTool::left_down(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  const int mode = host_.tools().m_nToolMode;
  if (mode == kModeDigitalMapBase) pick_base_point(click_cal_frame(host_, e));
  if (mode == kModeDigitalMapToggle) toggle_value(click_cal_frame(host_, e));
  if (mode == kModeContourLabel) toggle_label(click_cal_frame(host_, e));
  return ToolAnswer::Handled;
}

ToolAnswer ResultPickTool::right_down(const platform::ViewEvent&) {
  // The picked mesh is tool state, so clearing it needs no commit, and the base point already laid
  // out stays.
  if (host_.tools().m_nToolMode == kModeDigitalMapBase) host_.tools().m_nPickMesh = -1;
  return ToolAnswer::Default;
}

void ResultPickTool::pick_base_point(CPointD at) {
  const CVORN_WINDoc& doc = host_.document();
  const int value = doc.m_DigitalMap.SelDigitalMap(at.x, at.y, doc.m_ContPara.GetMaxLength());
  // A miss gives a negative index; returning before the commit opens keeps the document from being
  // marked modified.
  if (value < 0) return;
  host_.tools().m_nPickMesh = value;
  DocumentCommit edit(host_.door());
  CDigitalMap& map = edit.digital_map();
  // The base point must be set before SetDigitalMap, which lays the map out from it.
  map.SetKijyunP(map.GetValue(value).GetPoint());
  SetDigitalMap(map, doc.m_CalArea);
  edit.apply();
}

void ResultPickTool::toggle_value(CPointD at) {
  const CVORN_WINDoc& doc = host_.document();
  const int value = doc.m_DigitalMap.SelDigitalMap(at.x, at.y, doc.m_ContPara.GetMaxLength());
  if (value < 0) return;
  const bool hidden = doc.m_DigitalMap.GetDrawFlag(value) == 0;
  // The commit repaints this view too: a value shown lies under the
  // contours, a value hidden leaves what lay under it.
  DocumentCommit edit(host_.door());
  edit.digital_map().SetDrawFlag(value, hidden ? 1 : 0);
  edit.apply();
}

void ResultPickTool::toggle_label(CPointD at) {
  const CVORN_WINDoc& doc = host_.document();
  // Kind 0 searches slot 0 and any other kind slot 1; the commit below must write the same slot.
  const int slot = doc.m_Inf.m_nKind == 0 ? 0 : 1;
  int line = -1, segment = -1;
  doc.m_ContGroup[slot].CoLineSearch(at.x, at.y, doc.m_ContPara.GetMaxLength(), line, segment);
  if (line < 0 || segment < 0) return;
  // The commit repaints this view too: a label takes the place of its
  // segment's line, and a label taken away gives it back.
  DocumentCommit edit(host_.door());
  CContGroup& group = edit.contours(slot);
  CContPoint start = group.PGetContPoint(line, segment);
  // This changes a copy, which PSetContPoint stores back. A label of 1 becomes 0, anything else 1.
  start.m_nLabel = start.m_nLabel == 1 ? 0 : 1;
  group.PSetContPoint(line, segment, start);
  edit.apply();
}
