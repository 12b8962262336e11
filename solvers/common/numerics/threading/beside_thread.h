#pragma once

// Work on a thread of its own beside what the calling thread does, for as
// long as an object lives.

#include <atomic>
#include <functional>
#include <system_error>
#include <thread>

namespace solver {

// Work that runs until `stop` is set, and should end soon after.
using BesideWork = std::function<void(const std::atomic<bool>& stop)>;

// `beside` on a thread of its own, if one is to be had, from construction
// until destruction, which sets its `stop` and joins the thread. Without a
// thread (the system gives none) nothing runs beside.
class BesideThread {
 public:
  explicit BesideThread(const BesideWork& beside) {
    if (!beside) return;
    try {
      thread_ = std::thread([this, &beside] { beside(stop_); });
    } catch (const std::system_error&) {
      // No thread: nothing beside.
    }
  }
  ~BesideThread() {
    stop_.store(true, std::memory_order_relaxed);
    if (thread_.joinable()) thread_.join();
  }
  BesideThread(const BesideThread&) = delete;
  BesideThread& operator=(const BesideThread&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace solver
