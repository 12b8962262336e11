/*
 * Shares out a range of items through an atomic counter from which each thread takes its next
 * chunk when it is free. Helpers only drain the queue, while the calling thread also reports
 * between its own chunks. A cancel or an exception sets a stop flag that is read before a chunk is
 * taken, so chunks under way still run to their end.
 */
#include "solvers/common/numerics/threading/parallel_loop.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

#include "solvers/common/numerics/threading/worker_pool.h"

namespace solver {

namespace {

class ChunkQueue {
 public:
  ChunkQueue(std::size_t count, std::size_t chunk,
             const std::function<void(std::size_t, std::size_t)>& body)
      : count_(count), chunk_(std::max<std::size_t>(1, chunk)), body_(body) {}

  // Runs one chunk; false when none was left or the loop was stopped.
  bool run_one() {
    if (stopped_.load(std::memory_order_acquire)) return false;
    // The atomic addition alone gives each thread a different start: 10 items in chunks of 4 start
    // at 0, 4 and 8, and the next taker gets 12 and leaves.
    const std::size_t begin = next_.fetch_add(chunk_, std::memory_order_relaxed);
    if (begin >= count_) return false;
    const std::size_t end = std::min(count_, begin + chunk_);
    try {
      body_(begin, end);
    } catch (...) {
      // Helpers' jobs must not throw, so the first exception is kept here for the calling thread
      // and later ones are dropped. The failed chunk still counts as done.
      const std::lock_guard lock(error_mutex_);
      if (!error_) error_ = std::current_exception();
      stop();
    }
    done_.fetch_add(end - begin, std::memory_order_acq_rel);
    return true;
  }

  void stop() { stopped_.store(true, std::memory_order_release); }
  std::size_t done() const { return done_.load(std::memory_order_acquire); }
  // Reads without the mutex, so it may be called only once all threads have ended.
  std::exception_ptr error() const { return error_; }

 private:
  const std::size_t count_;
  const std::size_t chunk_;
  const std::function<void(std::size_t, std::size_t)>& body_;
  std::atomic<std::size_t> next_{0};
  std::atomic<std::size_t> done_{0};
  std::atomic<bool> stopped_{false};
  std::mutex error_mutex_;
  std::exception_ptr error_;
};

}  // namespace

bool parallel_chunks(std::size_t count, std::size_t chunk, unsigned threads,
                     const std::function<void(std::size_t, std::size_t)>& body,
                     const std::function<bool(std::size_t)>& between) {
  ChunkQueue queue(count, chunk, body);
  bool going_on = true;
  std::size_t reported = 0;
  const std::size_t chunks = (count + std::max<std::size_t>(1, chunk) - 1) / std::max<std::size_t>(1, chunk);
  // The calling thread takes a chunk itself, so 3 chunks need at most 2 helpers.
  const std::size_t helpers =
      std::min<std::size_t>(threads > 0 ? threads - 1 : 0, chunks > 0 ? chunks - 1 : 0);
  run_with_helpers(
      static_cast<unsigned>(helpers), [](unsigned) {},
      [&](unsigned index) {
        if (index != 0) {
          while (queue.run_one()) {
          }
          return;
        }
        try {
          while (queue.run_one()) {
            reported = queue.done();
            if (!between(reported)) {
              going_on = false;
              queue.stop();
              break;
            }
          }
        } catch (...) {
          queue.stop();  // the others end with the chunks under way
          throw;
        }
      });
  if (queue.error()) std::rethrow_exception(queue.error());
  if (!going_on) return false;
  // Helpers may finish after the caller's last report, which then fell short of the total. With no
  // items both counts are 0 and nothing is reported.
  return reported == queue.done() || between(queue.done());
}

}  // namespace solver
