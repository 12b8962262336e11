#pragma once

#include "platform/wait_cursor.h"

namespace platform {

// A wait cursor for tests: how often it was shown and whether it shows now.
class CountingWaitCursor final : public WaitCursor {
 public:
  void show() override {
    ++shown_;
    ++depth_;
  }
  void restore() override { --depth_; }

  int times_shown() const noexcept { return shown_; }
  bool showing() const noexcept { return depth_ > 0; }

 private:
  int shown_ = 0;
  int depth_ = 0;
};

}  // namespace platform
