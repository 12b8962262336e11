// The storage of the system matrix: untouched until cleared, in whole huge
// pages when asked for and large enough, cleared on several threads.

#include "solvers/common/numerics/untouched_entries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace solver {
namespace {

// 2 MiB, or 2097152 bytes.
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

struct StorageCase {
  const char* name;
  std::size_t count;
  bool huge_pages;
  // False means the address is not checked, since ordinary storage may start on such a boundary by
  // chance.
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
  // Fresh pages may already read as zero, so only nonzero values show that the clearing did its
  // work.
  for (std::size_t i = 0; i < c.count; ++i) entries.data()[i] = {1.0f, -1.0f};
  clear_entries(entries.data(), c.count, {SolverAlgorithm::fast, 4, 0});
  std::size_t left = 0;
  for (std::size_t i = 0; i < c.count; ++i) left += entries.data()[i] != std::complex<float>{};
  EXPECT_EQ(left, 0u);
}

// An entry takes 8 bytes: 1000 of them fill 8000 bytes, far less than one huge page, while
// 3,000,000 take 24,000,000 bytes, more than eleven.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Storage,
    ::testing::Values(StorageCase{"SmallInOrdinaryPages", 1000, true, false},
                      StorageCase{"LargeInHugePages", 3'000'000, true, true},
                      StorageCase{"LargeInOrdinaryPagesWhenNotAsked", 3'000'000, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// At 8 bytes an entry, 2^62 entries need 2^65 bytes, which wraps to 0 in a 64-bit size; a refusal
// must leave the object empty.
TEST(StorageLimits, TooManyEntriesAreRefused) {
  UntouchedEntries entries;
  EXPECT_FALSE(entries.allocate(std::size_t{1} << 62, true));
  EXPECT_EQ(entries.data(), nullptr);
  EXPECT_EQ(entries.size(), 0u);
}

// Options set by an earlier test are dropped first. The variable is changed between two calls
// without another clear, so it must be read afresh, and it is unset at the end for later tests.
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
