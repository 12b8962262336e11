/*
 * Gathers what the result layers need of a view's tool state into one ResultToolView. The polygons
 * are passed as plain pointers and the mark tests as closures that refer into the state, so the
 * result must not outlive the state, and its tests follow later changes of the marks.
 */
#include "editing/machine/result_tool_view.h"

#include "editing/machine/contour_runs.h"
#include "editing/machine/tool_state.h"
#include "model/geometry/polyline.h"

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
  tool.runMarked = marked_by(state.m_ContourRuns);
  // A reference to the state's own member: the closures below capture it and are called after this
  // function has returned.
  const AreaMarks& marks = state.m_AreaMarks;
  tool.marksValues = !marks.values.empty();
  tool.valueMarked = [&marks](int value) { return marks.marks_value(value); };
  tool.segmentMarked = [&marks](int line, int segment) { return marks.marks_segment(line, segment); };
  return tool;
}

std::function<bool(int, int)> marked_by(const std::vector<ContourRun>& runs) {
  return [&runs](int line, int segment) { return contour_run_holding(runs, line, segment) != nullptr; };
}
