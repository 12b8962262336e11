/*
 * Feeds text lines to Data_Dvt and checks the count it returns and the numbers it stores, each as
 * a double and as an int. The calls go through tokenize, whose marked buffers show which slots
 * were written.
 */
#include "model/files/number_tokenizer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Tokens {
  int count;
  std::vector<double> values;
  std::vector<int> ints;
};

Tokens tokenize(const char* line, int capacity = 8) {
  // One slot beyond the stated capacity, filled with -777 like the rest, reveals a write past the
  // end.
  Tokens t{0, std::vector<double>(static_cast<std::size_t>(capacity) + 1, -777.0),
           std::vector<int>(static_cast<std::size_t>(capacity) + 1, -777)};
  t.count = Data_Dvt(line, t.values.data(), t.ints.data(), capacity);
  return t;
}

TEST(NumberTokenizer, LinesOfTheFiles) {
  struct Case {
    const char* line;
    int count;
    std::vector<double> values;
    std::vector<int> ints;
  };
  // Letters are dropped without ending a number, so 1a2 is 12 and 1e-5 is -15. A sign or a point
  // may stand apart from its digits. 1.2.3 comes out as 1 + 0.2 + 0.3 = 1.5. Ints are cut toward
  // zero and held at the int maximum.
  const Case cases[] = {
      {"  12, -3.5 ,abc 7\r\n", 3, {12, -3.5, 7}, {12, -3, 7}},
      {"    1   12.3   45.6   0.12345678   1.50000000   0.87", 6,
       {1, 12.3, 45.6, 0.12345678, 1.5, 0.87}, {1, 12, 45, 0, 1, 0}},
      {"abc", 0, {}, {}},
      {",,,", 0, {}, {}},
      {"- 5", 1, {-5}, {-5}},
      {"5-", 1, {-5}, {-5}},
      {". 5", 1, {0.5}, {0}},
      {"1.2.3", 1, {1.5}, {1}},
      {"1a2", 1, {12}, {12}},
      {"1e-5", 1, {-15}, {-15}},
      {"\x82\x50 3", 1, {3}, {3}},  // a double-byte character is ignored
      {"1\r2\n3", 1, {123}, {123}},
      {"99999999999", 1, {99999999999.0}, {2147483647}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const Tokens t = tokenize(c.line);
    ASSERT_EQ(t.count, c.count);
    for (int i = 0; i < c.count; ++i) {
      EXPECT_NEAR(t.values[static_cast<std::size_t>(i)], c.values[static_cast<std::size_t>(i)], 1e-9);
      EXPECT_EQ(t.ints[static_cast<std::size_t>(i)], c.ints[static_cast<std::size_t>(i)]);
    }
    // With room left, a 0.0 follows the last value.
    if (c.count > 0) {
      EXPECT_EQ(t.values[static_cast<std::size_t>(c.count)], 0.0);
    }
  }
}

// -1 sets an empty line apart from one without numbers, such as ",,,", which gives 0.
TEST(NumberTokenizer, EmptyLineIsMinusOneAndStoresNothing) {
  const Tokens t = tokenize("");
  EXPECT_EQ(t.count, -1);
  EXPECT_EQ(t.values[0], -777.0);
}

TEST(NumberTokenizer, NeverWritesPastTheCapacity) {
  const Tokens t = tokenize("1 2 3 4 5 6 7 8 9 10", 4);
  EXPECT_EQ(t.count, 4);
  EXPECT_EQ(t.values[3], 4.0);
  EXPECT_EQ(t.values[4], -777.0);
  EXPECT_EQ(t.ints[4], -777);
  // An exactly full buffer gets no closing zero.
  const Tokens full = tokenize("1 2 3 4", 4);
  EXPECT_EQ(full.count, 4);
  EXPECT_EQ(full.values[4], -777.0);
}

}  // namespace
