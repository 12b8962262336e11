#pragma once

// The averaging areas by the mouse, a family of result tools: in mode 121
// clicks enter a polygon on the machine's polygon band and the right click
// closes it into a new averaging area (with its value where there are
// results); in mode 122 a click releases the area whose outline passes
// nearest, within 500 m. Both modes stay for the next area.

#include "editing/tools/polygon_entry.h"
#include "editing/machine/tool_family.h"
#include "model/geometry/point.h"

class AverageAreaTool final : public ToolFamilyHandler {
 public:
  explicit AverageAreaTool(ToolMachine& machine);

  ToolFamily family() const override { return ToolFamily::Averaging; }
  ToolAnswer left_down(const platform::ViewEvent& e) override;
  ToolAnswer move(const platform::ViewEvent& e) override;
  ToolAnswer right_down(const platform::ViewEvent& e) override;

 private:
  void close_area();
  void release_area(CPointD world);

  ToolHost& host_;
  PolygonEntry entry_;
};
