/*
 * Runs a job on its own thread, which shares a counted state with the owner so that either may
 * finish first.
 */
#include "platform/worker_thread.h"

namespace platform {

WorkerThread::WorkerThread(std::function<int()> job)
    : thread_([state = state_, job = std::move(job)] {
        state->result.store(job(), std::memory_order_release);
        // Set after the result, so whoever sees ended() true also reads the job's own result.
        state->ended.store(true, std::memory_order_release);
      }) {}

WorkerThread::~WorkerThread() { wait(); }

void WorkerThread::wait() {
  if (thread_.joinable()) thread_.join();
}

void WorkerThread::release() {
  if (thread_.joinable()) thread_.detach();
}

}  // namespace platform
