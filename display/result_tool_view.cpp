/*
 * Fills a drawing view from the tool state: modes, picks and rubber points are copied, while the
 * polylines, contour runs and area marks are borrowed pointers, so the state must outlive the
 * view.
 */
#include "display/result_layers.h"
#include "model/geometry/polyline.h"
#include "model/tool_state.h"

ResultToolView result_tool_view_of(const ToolState& state) {
  ResultToolView tool;
  tool.toolMode = state.m_nToolMode;
  tool.prevMode = state.m_nPrevMode;
  tool.pickNyusya = state.m_nPickNyusya;
  tool.pickMesh = state.m_nPickMesh;
  tool.avePoly = state.m_pAvePoly.get();
  tool.delPoly = state.m_pDelPoly.get();
  tool.aveRubber = CPointD(state.m_dAveRubberX, state.m_dAveRubberY);
  tool.delRubber = CPointD(state.m_dDelRubberX, state.m_dDelRubberY);
  tool.contourRuns = &state.m_ContourRuns;
  tool.areaMarks = &state.m_AreaMarks;
  return tool;
}
