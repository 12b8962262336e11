#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "platform/ui_thread.h"

namespace platform {

// Posted calls wait in a queue until the test pumps them.
class QueuedPoster final : public UiPoster {
 public:
  void post(std::function<void()> call) override;
  // Runs every call posted so far (and those they post); returns how many ran.
  int pump();
  std::size_t waiting() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> calls_;
};

}  // namespace platform
