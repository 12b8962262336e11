#pragma once

#include <functional>

#include "platform/draw_context.h"

namespace platform {

// The window a view lives in, as the view's code sees it: the Qt widget
// in the program, a recording fake in tests.
class ViewWindow {
 public:
  virtual ~ViewWindow() = default;
  // The scroll position (the scroll-space point at the client's top-left).
  virtual Point scroll_position() const = 0;
  // Scrolls without repainting: the caller asks for the redraw it needs.
  virtual void scroll_to(int x, int y) = 0;
  // Repaints everything from the model (invalidate with erase).
  virtual void redraw() = 0;
  // Draws outside the paint handler: `draw` gets a context of the screen
  // shifted by the scroll position; what it draws shows at once.
  virtual void draw_on_client(const std::function<void(DrawContext&)>& draw) = 0;
};

}  // namespace platform
