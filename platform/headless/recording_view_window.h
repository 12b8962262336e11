#pragma once

#include "platform/headless/recording_context.h"
#include "platform/view_window.h"

namespace platform {

// A view's window for tests: the screen is a recording context; redraws
// and scroll requests are counted and kept.
class RecordingViewWindow final : public ViewWindow {
 public:
  Point scroll_position() const override { return scroll_; }
  void scroll_to(int x, int y) override { scroll_ = {x, y}; }
  void redraw() override { ++redraws; }
  void draw_on_client(const std::function<void(DrawContext&)>& draw) override {
    screen.set_viewport_origin({-scroll_.x, -scroll_.y});
    draw(screen);
  }

  RecordingContext screen;
  int redraws = 0;

 private:
  Point scroll_{};
};

}  // namespace platform
