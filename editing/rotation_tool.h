#pragma once

// The screen rotation as a family of mouse tools: mode 30 picks the pivot
// (the nearest point), mode 31 draws the rubber line from it and takes the
// direction point, which turns the screen so that the direction becomes
// horizontal; then back to mode 30.

#include "editing/tool_host.h"
#include "platform/view_event.h"

class RotationTool {
 public:
  explicit RotationTool(ToolHost& host) : host_(host) {}

  static bool owns(int mode) { return mode == 30 || mode == 31; }

  // 32783 "回転": mode 30.
  void OnHjKaiten();

  ToolAnswer left_down(const platform::ViewEvent& e);
  ToolAnswer move(const platform::ViewEvent& e);

 private:
  void pick_pivot(const platform::ViewEvent& e);
  void turn_towards(const platform::ViewEvent& e);
  platform::Point pivot_pixel() const;

  ToolHost& host_;
};
