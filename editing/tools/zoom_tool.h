#pragma once

// Zoom in (modes 10, 11, 12) and zoom out (20, 21, 22) as a family of the
// tool machine: a click zooms by 1.2 or 0.8 about the clicked point and
// centres it; a drag of at least 10 by 10 pixels zooms in to its rectangle
// or shrinks the whole client area into it. The machine does the drag and
// the return to the interrupted mode on the right button.

#include "editing/machine/tool_family.h"

// What zooming needs of the view besides the tool host.
class ZoomViewport {
 public:
  virtual ~ZoomViewport() = default;
  // The client area's width and height in pixels.
  virtual platform::Size client_size() const = 0;
  // Scrolls without repainting.
  virtual void scroll_to(int x, int y) = 0;
};

class ZoomTool final : public ToolFamilyHandler {
 public:
  ZoomTool(ToolHost& host, ZoomViewport& viewport) : host_(host), viewport_(viewport) {}

  ToolFamily family() const override { return ToolFamily::Zoom; }
  void drag_ended(const platform::ViewEvent& up, std::optional<platform::Rect> rectangle, int pressed_mode) override;

 private:
  void zoom_about(platform::WorldPoint at, bool in);
  void zoom_in_to(const platform::Rect& r, platform::Point scroll);
  void zoom_out_from(const platform::Rect& r, platform::Point scroll);
  // The reference point to the client centre, scroll (x, y), repaint.
  void show_reference_at(int scroll_x, int scroll_y);

  ToolHost& host_;
  ZoomViewport& viewport_;
};
