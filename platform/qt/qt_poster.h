#pragma once

#include "platform/ui_thread.h"

namespace platform {

// Posts calls into the Qt event loop of the application's thread.
class QtPoster final : public UiPoster {
 public:
  void post(std::function<void()> call) override;
};

// Runs `call` on the application's thread and returns when it has run:
// directly when already there, else through a blocking queued call.
void run_on_ui_thread_and_wait(const std::function<void()>& call);

}  // namespace platform
