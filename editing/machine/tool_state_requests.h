#pragma once

// The result commands' requests answered on a view's tool state: the
// hand-overs and drops are the tool state's; the view enters the modes
// through its tool machine, the one door of the modes.

#include <vector>

#include "computation/tool_requests.h"
#include "editing/machine/tool_state.h"

class ToolStateRequests : public ResultToolRequests {
 public:
  explicit ToolStateRequests(ToolState& state) : state_(state) {}

  std::vector<double>& contour_extra_levels() override { return state_.m_ContExtra; }
  DigitalMapHandOver& digital_map_hand_over() override { return state_.m_Dgmap; }
  void drop_picked_mesh() override { state_.m_nPickMesh = -1; }
  void drop_averaging_polygon() override { state_.m_pAvePoly.reset(); }
  void drop_deletion_polygon() override { state_.m_pDelPoly.reset(); }

 private:
  ToolState& state_;
};
