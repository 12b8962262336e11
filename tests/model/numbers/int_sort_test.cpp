/*
 * Checks the integer helpers for sorting and searching: the shrinking gaps of a comb sort, the
 * sort itself against std::sort, and a sort of two parallel arrays that drops repeated pairs. The
 * pair search at the end works on arrays in the order sort_xy leaves, by the first number and then
 * by the second.
 */
#include "model/numbers/int_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// 13 / 1.3 is 10 and 12 / 1.3 is 9 with the fraction dropped, and both become 11; the gap does not
// fall below 1.
TEST(CombSort, GapsNeverStayAtNineOrTen) {
  std::vector<int> gaps;
  for (int gap = 13; gaps.empty() || gaps.back() > 1;) {
    gap = comb_next_gap(gap);
    gaps.push_back(gap);
  }
  EXPECT_EQ(gaps, (std::vector<int>{11, 8, 6, 4, 3, 2, 1}));
  EXPECT_EQ(comb_next_gap(12), 11);
  EXPECT_EQ(comb_next_gap(1), 1);
  EXPECT_EQ(comb_next_gap(0), 1);
}

TEST(CombSort, SortsInts) {
  std::mt19937 random(7);
  for (int count : {0, 1, 2, 13, 100, 1000}) {
    std::vector<int> values(static_cast<std::size_t>(count));
    for (auto& v : values) v = static_cast<int>(random() % 50) - 25;
    std::vector<int> expected = values;
    std::sort(expected.begin(), expected.end());
    sort_deline(values.data(), count);
    EXPECT_EQ(values, expected) << count;
  }
}

TEST(PairSort, SortsAndSqueezesOutRepeats) {
  // The pairs (1,2) (0,5) (1,2) (0,5) (0,4) must become (0,4) (0,5) (1,2), with the count lowered
  // from 5 to 3.
  std::vector<int> a = {1, 0, 1, 0, 0};
  std::vector<int> b = {2, 5, 2, 5, 4};
  int count = 5;
  sort_xy(a.data(), b.data(), &count);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(std::vector<int>(a.begin(), a.begin() + 3), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(std::vector<int>(b.begin(), b.begin() + 3), (std::vector<int>{4, 5, 2}));
  int one = 1;
  sort_xy(a.data(), b.data(), &one);
  EXPECT_EQ(one, 1);
}

TEST(PairSearch, FindsEveryPairAndProbesForAbsentOnes) {
  const std::vector<int> a = {0, 0, 1, 2, 2, 2, 5};
  const std::vector<int> b = {4, 5, 2, 0, 3, 9, 1};
  const int count = static_cast<int>(a.size());
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(search_point2(a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(i)],
                            a.data(), b.data(), count),
              i);
  }
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {2, 4}, {9, 9}, {1, 3}}) {
    // An absent pair still yields a valid index, so a caller has to compare the pair found there;
    // -1 is the answer for an empty list.
    const int probe = search_point2(x, y, a.data(), b.data(), count);
    ASSERT_GE(probe, 0);
    ASSERT_LT(probe, count);
    EXPECT_FALSE(a[static_cast<std::size_t>(probe)] == x && b[static_cast<std::size_t>(probe)] == y);
  }
  EXPECT_EQ(search_point2(1, 1, a.data(), b.data(), 0), -1);
}

}  // namespace
