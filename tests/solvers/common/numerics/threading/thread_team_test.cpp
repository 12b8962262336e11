#include "solvers/common/numerics/threading/thread_team.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

namespace solver::testing {
namespace {

struct ShareCase {
  const char* name;
  std::size_t first, last, granule;
  unsigned size;
  std::vector<Share> expected;  // one per member
};

TEST(ThreadTeam, SharesCoverTheRangeInOrderOnGranuleBounds) {
  const ShareCase cases[] = {
      {"even", 0, 12, 1, 3, {{0, 4}, {4, 8}, {8, 12}}},
      {"uneven", 10, 17, 1, 3, {{10, 12}, {12, 14}, {14, 17}}},
      {"granules", 8, 40, 8, 3, {{8, 16}, {16, 24}, {24, 40}}},
      {"last granule partial", 0, 20, 8, 2, {{0, 8}, {8, 20}}},
      {"fewer granules than members", 0, 10, 8, 4, {{0, 8}, {8, 10}, {}, {}}},
      {"empty", 5, 5, 1, 2, {{}, {}}},
  };
  for (const ShareCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (unsigned rank = 0; rank < c.size; ++rank) {
      const Share s = share_of(c.first, c.last, rank, c.size, c.granule);
      EXPECT_EQ(s.empty(), c.expected[rank].empty()) << rank;
      if (!s.empty()) {
        EXPECT_EQ(s.begin, c.expected[rank].begin) << rank;
        EXPECT_EQ(s.end, c.expected[rank].end) << rank;
      }
    }
  }
}

// Each round every member writes its own cell, meets the others, and reads
// all the cells of that round: nobody runs ahead or reads a stale value.
TEST(ThreadTeam, MembersSeeEachOthersWorkAfterEveryMeeting) {
  constexpr unsigned kThreads = 4;
  constexpr int kRounds = 2000;
  std::vector<int> cells(kThreads, -1);
  std::atomic<int> wrong{0};
  std::atomic<unsigned> members{0};
  run_team(kThreads, [&](const TeamMember& m) {
    if (m.rank == 0) members = m.size;
    for (int round = 0; round < kRounds; ++round) {
      cells[m.rank] = round;
      m.sync();
      for (unsigned r = 0; r < m.size; ++r)
        if (cells[r] != round) ++wrong;
      m.sync();
    }
  });
  EXPECT_EQ(members.load(), kThreads);
  EXPECT_EQ(wrong.load(), 0);
}

// Teams started one after the other, from two threads at once and from
// inside a team's member each get their members: the pool serves one
// caller at a time, the others start threads of their own.
TEST(ThreadTeam, TeamsAfterEachOtherAtOnceAndInsideATeam) {
  const auto team_of = [](unsigned threads) {
    std::atomic<unsigned> ran{0}, size{0};
    run_team(threads, [&](const TeamMember& m) {
      ++ran;
      if (m.rank == 0) size = m.size;
      m.sync();
    });
    return std::pair<unsigned, unsigned>{ran.load(), size.load()};
  };
  for (const unsigned threads : {1u, 3u, 6u, 2u, 6u})
    EXPECT_EQ(team_of(threads), (std::pair<unsigned, unsigned>{threads, threads}));

  std::pair<unsigned, unsigned> elsewhere{}, inside{};
  std::thread other([&] {
    for (int round = 0; round < 50; ++round) elsewhere = team_of(3);
  });
  for (int round = 0; round < 50; ++round) EXPECT_EQ(team_of(4), (std::pair<unsigned, unsigned>{4, 4}));
  other.join();
  EXPECT_EQ(elsewhere, (std::pair<unsigned, unsigned>{3, 3}));

  run_team(2, [&](const TeamMember& m) {
    if (m.rank == 1) inside = team_of(3);
    m.sync();
  });
  EXPECT_EQ(inside, (std::pair<unsigned, unsigned>{3, 3}));
}

// A child made by fork after the pool has workers gets teams of its own and
// ends normally (the parent's workers are not there to be joined).
TEST(ThreadTeam, AForkedChildRunsTeamsAndEnds) {
#ifdef KESTROW_THREAD_SANITIZER
  GTEST_SKIP() << "ThreadSanitizer's own limit: it refuses to start threads in a child forked from a "
                  "multi-threaded process";
#endif
  std::atomic<unsigned> ran{0};
  run_team(4, [&](const TeamMember&) { ++ran; });
  ASSERT_EQ(ran.load(), 4u);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::atomic<unsigned> in_child{0};
    run_team(4, [&](const TeamMember& m) {
      ++in_child;
      m.sync();
    });
    std::exit(in_child.load() == 4 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace solver::testing
