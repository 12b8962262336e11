#pragma once

#include "platform/ui_thread.h"

namespace platform {

// Posts calls into the Qt event loop of the application's thread.
class QtPoster final : public UiPoster {
 public:
  void post(std::function<void()> call) override;
};

}  // namespace platform
