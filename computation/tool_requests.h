#pragma once

// What computation code asks of the view that runs it. The view answers
// these over its tool state and enters the modes through its tool machine
// (editing/machine/tool_state_requests.h); computation code knows no view
// member and speaks of the modes by the names of the mode table.

#include <vector>

#include "editing/modes/tool_modes.h"
#include "model/change/document_view.h"
#include "model/geometry/point.h"

class ToolModeRequests {
 public:
  virtual ~ToolModeRequests() = default;
  // Puts the view into `mode` (a mode of the mode table; 0 no tool).
  virtual void enter_tool_mode(int mode) = 0;
  // The view that asks: the origin of the commits its commands make, which
  // repaints itself as their outcome says. kNoView for requests of no view.
  virtual const DocumentView* origin_view() const { return kNoView; }
};

// How the digital map's base point is given and the computation area's
// extent, handed from the digital-map commands to their dialog.
struct DigitalMapHandOver {
  // 0 base point by mouse, 1 by coordinates (m_nDgmapInput).
  int m_nDgmapInput = 0;
  // Computation-area extent in the computation frame (m_DgmapArea).
  CPointD m_DgmapAreaLower;
  CPointD m_DgmapAreaUpper;
};

// The result commands' hand-overs, which live with the view's tool state.
class ResultToolRequests : public ToolModeRequests {
 public:
  // The extra contour levels handed between generation and the dialog.
  virtual std::vector<double>& contour_extra_levels() = 0;
  // How the digital map's base point is given, and the area's extent.
  virtual DigitalMapHandOver& digital_map_hand_over() = 0;
  virtual void drop_picked_mesh() = 0;
  virtual void drop_averaging_polygon() = 0;
  virtual void drop_deletion_polygon() = 0;
};

// What a command asks of the view once it has run.
struct CommandOutcome {
  bool redraw = false;
  // Draw every mesh point at once (show or hide single values).
  bool drawMeshPoints = false;
};
