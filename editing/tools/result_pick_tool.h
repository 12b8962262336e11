#pragma once

// Picks in the results, a family of result tools: mode 103 takes the mesh
// value nearest the click as the digital map's base point and lays the map
// out again from it (a right click unpicks it), mode 104 shows or hides
// the one digital-map value nearest the click, mode 106 switches the
// height label of the contour segment nearest the click. The click is
// taken into the computation frame; a click that finds nothing within the
// contours' pick tolerance changes nothing.

#include "editing/machine/tool_family.h"
#include "model/geometry/point.h"

class ResultPickTool final : public ToolFamilyHandler {
 public:
  explicit ResultPickTool(ToolHost& host) : host_(host) {}

  ToolFamily family() const override { return ToolFamily::ResultPicks; }
  ToolAnswer left_down(const platform::ViewEvent& e) override;
  ToolAnswer right_down(const platform::ViewEvent& e) override;

 private:
  void pick_base_point(CPointD at);
  void toggle_value(CPointD at);
  void toggle_label(CPointD at);

  ToolHost& host_;
};
