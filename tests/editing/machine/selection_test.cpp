/*
 * Checks the ordered set of numbers that holds a tool's selected points or lines: adding,
 * removing, filtering and the limit on its size.
 */
#include "editing/machine/selection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Selection, HoldsEachNumberOnceInTheOrderOfSelecting) {
  Selection s;
  EXPECT_TRUE(s.add(7));
  EXPECT_TRUE(s.add(3));
  EXPECT_FALSE(s.add(7));
  EXPECT_TRUE(s.add(5));
  EXPECT_EQ(s.numbers(), (std::vector<int>{7, 3, 5}));
  EXPECT_TRUE(s.contains(3));
  EXPECT_FALSE(s.contains(4));
  EXPECT_TRUE(s.remove(3));
  EXPECT_FALSE(s.remove(3));
  EXPECT_FALSE(s.contains(3));
  EXPECT_EQ(std::vector<int>(s.begin(), s.end()), (std::vector<int>{7, 5}));
  EXPECT_TRUE(s.add(3));
  // A number that was removed and added again goes to the end, not back to its old place.
  EXPECT_EQ(s[2], 3);
  s.clear();
  EXPECT_TRUE(s.empty());
  EXPECT_FALSE(s.contains(7));
}

TEST(Selection, RefusesANumberBeyondTheCapacityOfThePlanTables) {
  Selection s;
  for (int n = 0; n < static_cast<int>(Selection::kCapacity); ++n) ASSERT_TRUE(s.add(n));
  EXPECT_TRUE(s.full());
  // -5 is refused because the set is full, not because it is negative: once 0 is removed it goes
  // in.
  EXPECT_FALSE(s.add(-5));
  EXPECT_FALSE(s.contains(-5));
  EXPECT_EQ(s.size(), 10000u);
  EXPECT_TRUE(s.remove(0));
  EXPECT_TRUE(s.add(-5));
}

TEST(Selection, KeepsOnlyTheNumbersThatHoldInTheirOrder) {
  Selection s;
  for (const int n : {4, 1, 6, 3}) s.add(n);
  EXPECT_TRUE(s.keep_only([](int n) { return n % 2 == 0; }));
  EXPECT_EQ(s.numbers(), (std::vector<int>{4, 6}));
  EXPECT_FALSE(s.contains(1));
  // The result tells whether a number was dropped, so a filter that keeps all of them returns
  // false.
  EXPECT_FALSE(s.keep_only([](int) { return true; }));
  EXPECT_TRUE(s.add(1));
}

}  // namespace
