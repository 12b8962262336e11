#pragma once

// The screen rotation as a family of mouse tools: mode 30 picks the pivot
// (the nearest point), mode 31 draws the rubber line from it and takes the
// direction point, which turns the screen so that the direction becomes
// horizontal; then back to mode 30. The mode table's command 32783 enters
// mode 30.

#include "editing/machine/tool_family.h"

class RotationTool final : public ToolFamilyHandler {
 public:
  explicit RotationTool(ToolHost& host) : host_(host) {}

  ToolFamily family() const override { return ToolFamily::Rotation; }
  ToolAnswer left_down(const platform::ViewEvent& e) override;
  ToolAnswer move(const platform::ViewEvent& e) override;

 private:
  void pick_pivot(const platform::ViewEvent& e);
  void turn_towards(const platform::ViewEvent& e);
  platform::Point pivot_pixel() const;

  ToolHost& host_;
};
