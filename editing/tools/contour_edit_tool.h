#pragma once

// Contour edits by the mouse, a family of result tools: mode 105 adds the
// contour through the clicked point (or shows it again where it exists),
// mode 107 marks a run of contour segments with each click (the view holds
// the runs, editing/machine/contour_runs.h) and hides the marked runs on a right
// click after the user's yes, mode 114 (the height check, while its dialog
// is up) takes no mouse input. The clicks are taken into the computation
// frame and pick within the contours' pick tolerance; a click that finds
// nothing changes nothing.

#include "editing/machine/tool_family.h"
#include "model/geometry/point.h"

class ContourEditTool final : public ToolFamilyHandler {
 public:
  explicit ContourEditTool(ToolHost& host) : host_(host) {}

  ToolFamily family() const override { return ToolFamily::ContourEdit; }
  ToolAnswer left_down(const platform::ViewEvent& e) override;
  ToolAnswer right_down(const platform::ViewEvent& e) override;

 private:
  void insert_contour(CPointD at);
  void mark_run(CPointD at);
  void delete_marked_runs();

  ToolHost& host_;
};
