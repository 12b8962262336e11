#pragma once

// The wait cursor over the program's windows while a step keeps the user
// interface busy.

namespace platform {

class WaitCursor {
 public:
  virtual ~WaitCursor() = default;
  // Shows the wait cursor; calls nest, each ended by one restore.
  virtual void show() = 0;
  virtual void restore() = 0;
};

// The wait cursor for the life of a scope (none when null).
class WaitCursorScope {
 public:
  explicit WaitCursorScope(WaitCursor* cursor) : cursor_(cursor) {
    if (cursor_) cursor_->show();
  }
  ~WaitCursorScope() {
    if (cursor_) cursor_->restore();
  }
  WaitCursorScope(const WaitCursorScope&) = delete;
  WaitCursorScope& operator=(const WaitCursorScope&) = delete;

 private:
  WaitCursor* cursor_;
};

}  // namespace platform
