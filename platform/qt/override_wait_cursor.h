#pragma once

#include "platform/wait_cursor.h"

namespace platform {

// The wait cursor as the application's override cursor.
class OverrideWaitCursor final : public WaitCursor {
 public:
  void show() override;
  void restore() override;
};

}  // namespace platform
