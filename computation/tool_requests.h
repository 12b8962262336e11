#pragma once

// What computation code asks of the view that runs it. The view implements
// these over its tool state; computation code knows no view member and
// names the modes of the mode table only through them.

#include <vector>

#include "model/change/document_view.h"
#include "model/tool_modes.h"
#include "model/tool_state.h"

class ToolModeRequests {
 public:
  virtual ~ToolModeRequests() = default;
  // Puts the view into `mode` (a mode of the mode table; 0 no tool).
  virtual void enter_tool_mode(int mode) = 0;
  // The view that asks: the origin of the commits its commands make, which
  // repaints itself as their outcome says. kNoView for requests of no view.
  virtual const DocumentView* origin_view() const { return kNoView; }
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

// The result commands' requests answered on a view's tool state (the view
// is one, and enters the modes through its tool machine instead); tests of
// the commands use one over a tool state of their own.
class ToolStateRequests : public ResultToolRequests {
 public:
  explicit ToolStateRequests(ToolState& state) : state_(state) {}

  void enter_tool_mode(int mode) override { state_.m_nToolMode = mode; }
  std::vector<double>& contour_extra_levels() override { return state_.m_ContExtra; }
  DigitalMapHandOver& digital_map_hand_over() override { return state_.m_Dgmap; }
  void drop_picked_mesh() override { state_.m_nPickMesh = -1; }
  void drop_averaging_polygon() override { state_.m_pAvePoly.reset(); }
  void drop_deletion_polygon() override { state_.m_pDelPoly.reset(); }

 private:
  ToolState& state_;
};

// What a command asks of the view once it has run.
struct CommandOutcome {
  bool redraw = false;
  // Draw every mesh point at once (show or hide single values).
  bool drawMeshPoints = false;
};
