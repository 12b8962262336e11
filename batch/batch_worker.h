#pragma once

#include <functional>
#include <memory>

#include "batch/batch_runner.h"
#include "platform/ui_thread.h"
#include "platform/worker_thread.h"

// Drives a batch from a user-interface thread: each idle pass runs one
// batch step, and a case's solver call runs on a worker thread, so the
// window stays responsive. When the call returns, its end is posted back to
// the user-interface thread.
class BatchWorker {
 public:
  BatchWorker(BatchRunner& runner, SolverPort& solvers, platform::UiPoster& poster);
  ~BatchWorker();
  BatchWorker(const BatchWorker&) = delete;
  BatchWorker& operator=(const BatchWorker&) = delete;

  // Called after each change that may want further idle passes (a case's
  // end): the window restarts its idle passes.
  void set_wake(std::function<void()> wake) { wake_ = std::move(wake); }

  // Whether idle passes are wanted now: the batch runs and no case's call
  // is under way.
  bool wants_idle() const { return runner_.batch_active() && !runner_.case_running(); }

  // One idle pass.
  void idle_pass();

 private:
  void call_returned(int result);

  BatchRunner& runner_;
  SolverPort& solvers_;
  platform::UiPoster& poster_;
  std::function<void()> wake_;
  std::unique_ptr<platform::WorkerThread> worker_;
  bool in_pass_ = false;  // a message box of a step runs its own event loop
};
