#pragma once

// The tool state of a view: what the mouse tools have picked, selected and
// are entering. The view owns one; it is never saved with the document.
// Point, line and block numbers are slot numbers of the document's tables;
// -1 means none.

#include <memory>
#include <utility>
#include <vector>

#include "computation/tool_requests.h"
#include "editing/edits/point_adjacency.h"
#include "editing/machine/area_marks.h"
#include "editing/machine/contour_runs.h"
#include "editing/machine/selection.h"
#include "model/geometry/point.h"
#include "model/geometry/polyline.h"
#include "model/plan/block.h"
#include "platform/draw_context.h"

struct ToolState {
  // The rubber end is unset while both coordinates are below this.
  static constexpr double kRubberUnset = -999999999.0;

  int m_nToolMode = 0;
  // The mode the zoom commands interrupted.
  int m_nPrevMode = 0;
  int m_nPickPt[2] = {-1, -1};
  int m_nTabPrevTen = -1;
  int m_nPickBlk = -1;
  // The candidate blocks the block and depth-line tools gather before
  // they are confirmed (the working block list).
  CBlock m_BlockWork;
  // The lines at each point that the tool in use follows (the chain tools,
  // the deletion of free points): made by the tool machine from the
  // document's lines when the mode is entered and after every change of
  // the document; empty while no such tool is in use.
  PointAdjacency m_Adjacency;
  int m_nPickTen = -1;
  // The selected points (the count is the selection's size).
  Selection m_nSelTen;
  int m_nPickSen = -1;
  // The selected lines.
  Selection m_nSelSen;
  // Points this view shows at another place than the plan's, with the ends
  // of their lines: the move a tool asks about (point number, place).
  std::vector<std::pair<int, CPointD>> m_ShownAt;
  // The last mouse position in scroll-space units.
  double m_dMouseX = 0.0, m_dMouseY = 0.0;
  // [0] the drag being pulled (client pixels), [1] the rectangle last drawn.
  platform::Rect m_rcDrag[2] = {};
  unsigned char m_bDspHansya = 0;
  unsigned char m_bDspSuisin = 0;
  double m_dRubberX = kRubberUnset, m_dRubberY = kRubberUnset;
  int m_nSuisinNo = 1;
  double m_dSuisinDep = 0.0;
  int m_nPickNyusya = -1;
  int m_nPickMesh = -1;
  // The runs of contour segments of the current result kind marked for
  // deletion, until the right button deletes them or takes them back.
  std::vector<ContourRun> m_ContourRuns;
  // What the area deletion of the results marks inside its polygon while
  // it asks whether to delete it.
  AreaMarks m_AreaMarks;
  // The averaging-area and area-deletion polygons being entered, and the
  // world cursor point of each one's rubber band.
  std::unique_ptr<CPolyLine> m_pAvePoly;
  std::unique_ptr<CPolyLine> m_pDelPoly;
  double m_dAveRubberX = 0.0, m_dAveRubberY = 0.0;
  double m_dDelRubberX = 0.0, m_dDelRubberY = 0.0;
  DigitalMapHandOver m_Dgmap;
  // The extra contour levels handed between contour generation and the
  // contour dialog (m_nContExtraCount / m_pContExtra).
  std::vector<double> m_ContExtra;

  bool rubber_set() const { return !(m_dRubberX < kRubberUnset && m_dRubberY < kRubberUnset); }
};
