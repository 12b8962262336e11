/*
 * Runs parallel_chunks to the end, through a cancel, through an exception from a chunk or from the
 * progress call, and over an empty range. The progress callback is expected on the calling thread
 * alone and so writes plain variables, while the counters shared by running chunks are atomic. Its
 * return value lets the loop go on or stops it, and the loop's own result tells a finished run
 * from a cancelled one.
 */
#include "solvers/common/numerics/threading/parallel_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace solver {
namespace {

TEST(ParallelChunks, EveryItemOnceAndProgressOnTheCallingThread) {
  for (const unsigned threads : {1u, 4u}) {
    // Not a multiple of the chunk size 10: after 100 full chunks one item is left, which must be
    // run and reported too.
    const std::size_t count = 1001;
    std::vector<std::atomic<int>> hits(count);
    std::vector<std::size_t> reported;
    const std::thread::id caller = std::this_thread::get_id();
    bool progress_elsewhere = false;
    const bool finished = parallel_chunks(
        count, 10, threads,
        [&](std::size_t begin, std::size_t end) {
          for (std::size_t i = begin; i < end; ++i) hits[i].fetch_add(1);
        },
        [&](std::size_t done) {
          progress_elsewhere |= std::this_thread::get_id() != caller;
          reported.push_back(done);
          return true;
        });
    EXPECT_TRUE(finished);
    for (const auto& h : hits) EXPECT_EQ(h.load(), 1);
    EXPECT_FALSE(progress_elsewhere);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), count);  // the last report has every item
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  }
}

TEST(ParallelChunks, ACancelStopsEveryThreadAfterTheChunksUnderWay) {
  const unsigned threads = 4;
  std::atomic<bool> cancelled{false};
  std::atomic<std::size_t> late_starts{0};
  std::atomic<std::size_t> chunks{0};
  const bool finished = parallel_chunks(
      100000, 5, threads,
      [&](std::size_t, std::size_t) {
        // The flag is set before the progress call returns false, so a helper can still start a
        // chunk in between; those starts are counted here.
        if (cancelled.load()) late_starts.fetch_add(1);
        chunks.fetch_add(1);
        // Keeps chunks slow enough for the cancel to arrive while most are still waiting: 100000
        // items by 5 make 20000 chunks, far above the bound of 1000 below.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      },
      [&](std::size_t) {
        cancelled.store(true);
        return false;
      });
  EXPECT_FALSE(finished);
  // A helper may just have taken its chunk as the cancel came; none after.
  EXPECT_LE(late_starts.load(), threads - 1);
  EXPECT_LT(chunks.load(), 1000u);
}

TEST(ParallelChunks, AFailingChunkIsReportedOnTheCallingThread) {
  EXPECT_THROW(parallel_chunks(
                   100, 1, 3,
                   [](std::size_t begin, std::size_t) {
                     // With chunks of one item every index is a begin, so exactly one chunk
                     // throws.
                     if (begin == 50) throw std::runtime_error("chunk 50");
                   },
                   [](std::size_t) { return true; }),
               std::runtime_error);
}

// A progress call that throws on the calling thread leaves parallel_chunks
// only after the other threads' chunks have ended (they use the loop's
// state); the threads then serve the next loop.
TEST(ParallelChunks, AThrowingProgressCallWaitsForTheOtherThreads) {
  std::atomic<int> ran{0};
  EXPECT_THROW(parallel_chunks(
                   64, 1, 4,
                   [&](std::size_t, std::size_t) {
                     std::this_thread::sleep_for(std::chrono::milliseconds(1));
                     ++ran;
                   },
                   [](std::size_t) -> bool { throw std::runtime_error("progress"); }),
               std::runtime_error);
  const int after_throw = ran.load();
  // Time enough for a straggler to show itself, as a chunk sleeps only 1 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(ran.load(), after_throw);  // nothing ran on after the loop left
  std::atomic<int> again{0};
  EXPECT_TRUE(parallel_chunks(
      16, 1, 4, [&](std::size_t, std::size_t) { ++again; }, [](std::size_t) { return true; }));
  EXPECT_EQ(again.load(), 16);
}

TEST(ParallelChunks, NothingToDoCallsNoBody) {
  bool called = false;
  EXPECT_TRUE(parallel_chunks(
      0, 8, 4, [&](std::size_t, std::size_t) { called = true; }, [](std::size_t) { return true; }));
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace solver
