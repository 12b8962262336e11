// The storage of the system matrix: untouched until cleared, in whole huge
// pages when asked for and large enough, cleared on several threads.

#include "solvers/common/numerics/dense_lu/untouched_entries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace solver {
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

struct StorageCase {
  const char* name;
  std::size_t count;
  bool huge_pages;
  bool on_a_huge_page_boundary;
};

class Storage : public ::testing::TestWithParam<StorageCase> {};

TEST_P(Storage, HoldsTheEntriesWhereAskedAndClearsThem) {
  const StorageCase& c = GetParam();
  UntouchedEntries entries;
  ASSERT_TRUE(entries.allocate(c.count, c.huge_pages));
  EXPECT_EQ(entries.size(), c.count);
  const auto address = reinterpret_cast<std::uintptr_t>(entries.data());
  if (c.on_a_huge_page_boundary) {
    EXPECT_EQ(address % kHugePage, 0u);
  }
  // Pages touched ahead on other threads first: the storage is the
  // caller's again once they are done.
  entries.touch_pages_ahead({SolverAlgorithm::fast, 4, 0});
  entries.wait_for_pages();
  for (std::size_t i = 0; i < c.count; ++i) entries.data()[i] = {1.0f, -1.0f};
  clear_entries(entries.data(), c.count, {SolverAlgorithm::fast, 4, 0});
  std::size_t left = 0;
  for (std::size_t i = 0; i < c.count; ++i) left += entries.data()[i] != std::complex<float>{};
  EXPECT_EQ(left, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Storage,
    ::testing::Values(StorageCase{"SmallInOrdinaryPages", 1000, true, false},
                      StorageCase{"LargeInHugePages", 3'000'000, true, true},
                      StorageCase{"LargeInOrdinaryPagesWhenNotAsked", 3'000'000, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Storage reallocated, moved or freed while its pages are being touched
// waits for them first (the sanitizers' runs see any write after a free).
TEST(StorageTouchedAhead, IsNeverFreedUnderTheTouchingThreads) {
  const SolverOptions options{SolverAlgorithm::fast, 4, 0};
  UntouchedEntries kept;
  {
    UntouchedEntries entries;
    ASSERT_TRUE(entries.allocate(3'000'000, true));
    entries.touch_pages_ahead(options);
    ASSERT_TRUE(entries.allocate(4'000'000, true));
    entries.touch_pages_ahead(options);
    kept = std::move(entries);
    EXPECT_EQ(entries.data(), nullptr);
    ASSERT_TRUE(entries.allocate(3'000'000, false));
    entries.touch_pages_ahead(options);
  }
  kept.wait_for_pages();
  ASSERT_EQ(kept.size(), 4'000'000u);
  kept.data()[kept.size() - 1] = {2.0f, 0.0f};
  EXPECT_EQ(kept.data()[kept.size() - 1], (std::complex<float>{2.0f, 0.0f}));
  UntouchedEntries none;
  none.touch_pages_ahead(options);  // nothing held: nothing to touch
  none.wait_for_pages();
}

TEST(StorageLimits, TooManyEntriesAreRefused) {
  UntouchedEntries entries;
  EXPECT_FALSE(entries.allocate(std::size_t{1} << 62, true));
  EXPECT_EQ(entries.data(), nullptr);
  EXPECT_EQ(entries.size(), 0u);
}

TEST(StorageOptions, HugePagesAreAskedForUnlessTheEnvironmentSaysNot) {
  clear_solver_options();
  unsetenv("KESTROW_SOLVER_HUGE_PAGES");
  EXPECT_TRUE(solver_options().huge_pages);
  setenv("KESTROW_SOLVER_HUGE_PAGES", "0", 1);
  EXPECT_FALSE(solver_options().huge_pages);
  unsetenv("KESTROW_SOLVER_HUGE_PAGES");
}

}  // namespace
}  // namespace solver
