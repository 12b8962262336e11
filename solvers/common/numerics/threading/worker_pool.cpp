#include "solvers/common/numerics/threading/worker_pool.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace solver {

namespace {

// A worker done with a piece polls for the next for this long (a run's
// pieces come in quick succession), yielding its processor, then sleeps.
constexpr auto kPollTime = std::chrono::milliseconds(2);

// Returns once `value` is no longer `old`: polling, yielding the processor,
// for kPollTime, then asleep.
template <typename T>
void wait_while_equal(const std::atomic<T>& value, T old) {
  const auto since = std::chrono::steady_clock::now();
  while (value.load(std::memory_order_acquire) == old) {
    if (std::chrono::steady_clock::now() - since > kPollTime) {
      value.wait(old, std::memory_order_acquire);
      return;
    }
    std::this_thread::yield();
  }
}

class WorkerPool {
 public:
  ~WorkerPool() {
    if (getpid() != creator_) {
      // Inherited by fork: the workers are the parent's, not running here.
      for (Worker& w : workers_) w.thread.detach();
      return;
    }
    for (Worker& w : workers_) {
      w.stopping.store(true, std::memory_order_relaxed);
      w.start.fetch_add(1, std::memory_order_release);
      w.start.notify_one();
    }
    for (Worker& w : workers_) w.thread.join();
  }

  std::mutex& lease() { return lease_; }

  unsigned reserve(unsigned count) {
    try {
      while (workers_.size() < count) {
        Worker& w = workers_.emplace_back();
        const unsigned index = static_cast<unsigned>(workers_.size());
        try {
          w.thread = std::thread([this, &w, index] { serve(w, index); });
        } catch (const std::system_error&) {
          workers_.pop_back();
          break;
        }
      }
    } catch (const std::bad_alloc&) {
      // Room for no more workers: the ones there serve.
    }
    return static_cast<unsigned>(std::min<std::size_t>(count, workers_.size()));
  }

  void run(unsigned helpers, const std::function<void(unsigned)>& job) {
    job_ = &job;
    unfinished_.store(helpers, std::memory_order_relaxed);
    for (unsigned i = 0; i < helpers; ++i) {
      workers_[i].start.fetch_add(1, std::memory_order_release);
      workers_[i].start.notify_one();
    }
    try {
      job(0);
    } catch (...) {
      // The workers use what the caller's frame holds: they end first.
      wait_for_workers();
      throw;
    }
    wait_for_workers();
  }

  // The pool of this process: a child made by fork has none of the
  // parent's threads, so it starts a pool of its own (the parent's is left
  // as it is).
  static WorkerPool& instance() {
    static std::mutex guard;
    static WorkerPool* pool = nullptr;
    static pid_t owner = 0;
    const std::lock_guard lock(guard);
    if (pool == nullptr || owner != getpid()) {
      static WorkerPool first;
      pool = pool == nullptr ? &first : new WorkerPool;
      owner = getpid();
    }
    return *pool;
  }

 private:
  struct Worker {
    std::thread thread;
    std::atomic<std::uint64_t> start{0};  // counts the pieces given
    std::atomic<bool> stopping{false};
  };

  void serve(Worker& w, unsigned index) {
    std::uint64_t seen = 0;
    for (;;) {
      wait_while_equal(w.start, seen);
      seen = w.start.load(std::memory_order_acquire);
      if (w.stopping.load(std::memory_order_relaxed)) return;
      (*job_)(index);
      if (unfinished_.fetch_sub(1, std::memory_order_acq_rel) == 1) unfinished_.notify_one();
    }
  }

  void wait_for_workers() const {
    for (unsigned left = unfinished_.load(std::memory_order_acquire); left != 0;
         left = unfinished_.load(std::memory_order_acquire))
      wait_while_equal(unfinished_, left);
  }

  const pid_t creator_ = getpid();
  std::mutex lease_;
  std::deque<Worker> workers_;  // a deque: a worker's place stays while others are added
  const std::function<void(unsigned)>* job_ = nullptr;
  std::atomic<unsigned> unfinished_{0};
};

// Without the pool: threads of its own, each waiting until all are
// started, so that the job knows how many run it.
void run_on_new_threads(unsigned helpers, const std::function<void(unsigned)>& ready,
                        const std::function<void(unsigned)>& job) {
  std::atomic<bool> go{false};
  std::vector<std::jthread> threads;
  threads.reserve(helpers);
  const auto start = [&](unsigned index) {
    go.wait(false, std::memory_order_acquire);
    job(index);
  };
  try {
    for (unsigned index = 1; index <= helpers; ++index) threads.emplace_back(start, index);
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started and this one.
  }
  ready(static_cast<unsigned>(threads.size()));
  go.store(true, std::memory_order_release);
  go.notify_all();
  job(0);
}

}  // namespace

void run_with_helpers(unsigned helpers, const std::function<void(unsigned)>& ready,
                      const std::function<void(unsigned)>& job) {
  WorkerPool& pool = WorkerPool::instance();
  std::unique_lock lease(pool.lease(), std::try_to_lock);
  if (!lease.owns_lock()) {
    run_on_new_threads(helpers, ready, job);
    return;
  }
  const unsigned ready_helpers = pool.reserve(helpers);
  ready(ready_helpers);
  pool.run(ready_helpers, job);
}

}  // namespace solver
