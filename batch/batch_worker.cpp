/*
 * Passes each case between two threads: an idle pass fetches it on the user-interface thread, a
 * worker solves it, and the posted call_returned() reports the result and wakes the window.
 */
#include "batch/batch_worker.h"

BatchWorker::BatchWorker(BatchRunner& runner, SolverPort& solvers, platform::UiPoster& poster)
    : runner_(runner), solvers_(solvers), poster_(poster) {}

BatchWorker::~BatchWorker() {
  if (worker_) worker_->wait();
}

void BatchWorker::idle_pass() {
  if (in_pass_ || !wants_idle()) return;
  in_pass_ = true;
  CaseRun* run = runner_.step();
  in_pass_ = false;
  if (!run) return;
  worker_.reset();  // the previous call's thread has ended
  worker_ = std::make_unique<platform::WorkerThread>([this, run] {
    const int result = solvers_.run(run->irregular(), run->block());
    poster_.post([this, result] { call_returned(result); });
    return result;
  });
}

void BatchWorker::call_returned(int result) {
  // The result is posted before the thread finishes, so its end is awaited first.
  worker_->wait();
  runner_.case_ended(result, result == SolverPort::kNotLoaded ? solvers_.load_error() : std::string());
  if (wake_) wake_();
}
