// The worker thread and the poster that brings calls back to the user
// interface thread.
#include "platform/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/headless/queued_poster.h"

namespace platform {
namespace {

TEST(WorkerThread, ReportsEndAndResult) {
  std::atomic<bool> go{false};
  WorkerThread worker([&] {
    while (!go) std::this_thread::yield();
    return 7;
  });
  EXPECT_FALSE(worker.ended());
  go = true;
  worker.wait();
  EXPECT_TRUE(worker.ended());
  EXPECT_EQ(worker.result(), 7);
}

TEST(QueuedPoster, RunsPostedCallsInOrderWhenPumped) {
  QueuedPoster poster;
  std::vector<int> order;
  std::thread([&] {
    poster.post([&] { order.push_back(1); });
    poster.post([&] {
      order.push_back(2);
      poster.post([&] { order.push_back(3); });
    });
  }).join();
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(poster.pump(), 3);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace platform
