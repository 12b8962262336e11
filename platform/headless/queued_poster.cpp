/*
 * Holds posted calls under a mutex and runs them, oldest first, on the thread that pumps.
 */
#include "platform/headless/queued_poster.h"

namespace platform {

void QueuedPoster::post(std::function<void()> call) {
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.push_back(std::move(call));
}

int QueuedPoster::pump() {
  int ran = 0;
  for (;;) {
    std::function<void()> call;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (calls_.empty()) return ran;
      call = std::move(calls_.front());
      calls_.pop_front();
    }
    // Runs with the lock released, so the call can post another, which this same pump also runs.
    call();
    ++ran;
  }
}

std::size_t QueuedPoster::waiting() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_.size();
}

}  // namespace platform
