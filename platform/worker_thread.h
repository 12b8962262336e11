#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace platform {

// A worker thread that runs one job and keeps its result. Whoever owns
// the object may ask at any time whether the job has ended and with which
// result. Destroying the object waits for the job; a job that must be
// left running is detached first with release().
class WorkerThread {
 public:
  explicit WorkerThread(std::function<int()> job);
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  bool ended() const { return state_->ended.load(std::memory_order_acquire); }
  // The job's result once ended() is true.
  int result() const { return state_->result.load(std::memory_order_acquire); }
  void wait();
  // Lets the job run on by itself; this object no longer waits for it.
  // The job must then own everything it touches.
  void release();

 private:
  // Shared with the running job, so a released job never writes into a
  // destroyed object.
  struct State {
    std::atomic<bool> ended{false};
    std::atomic<int> result{0};
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::thread thread_;
};

}  // namespace platform
