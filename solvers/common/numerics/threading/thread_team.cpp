#include "solvers/common/numerics/threading/thread_team.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "solvers/common/numerics/threading/worker_pool.h"

namespace solver {

namespace {

// A member that waits polls, without pausing, for a short while, then
// polls and yields its processor between polls (to a member that was kept
// waiting for one), then sleeps: a step of the factorisation usually ends
// within microseconds, and a sleeping member's wake-up costs tens to
// hundreds of them, which every other member then waits for. A member
// waits for a block's factorisation, milliseconds, at the end of each
// block: it yields meanwhile rather than sleep (in a virtual machine a
// wake-up from sleep cost about half a millisecond a meeting). (PAUSE is
// left out: in a virtual machine a loop of it makes the host take the
// processor away.)
constexpr auto kPollTime = std::chrono::microseconds(50);
constexpr auto kYieldTime = std::chrono::milliseconds(20);
constexpr int kPollsPerClock = 256;

}  // namespace

void TeamBarrier::arrive_and_wait() {
  const unsigned generation = generation_.load(std::memory_order_acquire);
  if (arrived_.fetch_add(1, std::memory_order_acq_rel) + 1 == members_) {
    arrived_.store(0, std::memory_order_relaxed);
    generation_.fetch_add(1, std::memory_order_release);
    generation_.notify_all();
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  do {
    for (int poll = 0; poll < kPollsPerClock; ++poll)
      if (generation_.load(std::memory_order_acquire) != generation) return;
  } while (std::chrono::steady_clock::now() - start < kPollTime);
  do {
    std::this_thread::yield();
    if (generation_.load(std::memory_order_acquire) != generation) return;
  } while (std::chrono::steady_clock::now() - start < kYieldTime);
  while (generation_.load(std::memory_order_acquire) == generation)
    generation_.wait(generation, std::memory_order_acquire);
}

Share share_of(std::size_t first, std::size_t last, unsigned rank, unsigned size,
               std::size_t granule) {
  if (last <= first || size == 0) return {};
  granule = std::max<std::size_t>(1, granule);
  const std::size_t granules = (last - first + granule - 1) / granule;
  const std::size_t pieces = std::min<std::size_t>(size, granules);
  if (rank >= pieces) return {};
  const auto bound = [&](std::size_t piece) {
    return std::min(last, first + granule * (granules * piece / pieces));
  };
  return {bound(rank), bound(rank + 1)};
}

void run_team(unsigned threads, const std::function<void(const TeamMember&)>& body) {
  std::optional<TeamBarrier> barrier;
  unsigned size = 1;
  run_with_helpers(
      std::max(1u, threads) - 1,
      [&](unsigned helpers) {
        size = helpers + 1;
        barrier.emplace(size);
      },
      [&](unsigned rank) { body(TeamMember{rank, size, &*barrier}); });
}

}  // namespace solver
