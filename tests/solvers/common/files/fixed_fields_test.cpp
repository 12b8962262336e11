/*
 * Checks the conversion between numbers and fixed-width text fields in both directions. Writing
 * right-justifies a number, or fills the field with asterisks when it does not fit. Reading takes
 * a column, a width and, for reals, a number of implied decimals, and returns an empty optional
 * for text that is no number. Blank or absent text counts as zero, not as an error.
 */
#include "solvers/common/files/fixed_fields.h"

#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace solver {
namespace {

struct RealOut {
  double value;
  int width, decimals;
  const char* text;
};

TEST(FixedFields, RealsAreRightJustifiedOrAsterisks) {
  // The sign and the point use up width: -3.1416 just fills 7 columns, while -99.99 needs 6 and
  // gets 5 asterisks.
  const RealOut cases[] = {
      {1.26, 8, 1, "     1.3"},
      {-3.14159, 7, 4, "-3.1416"},
      {0.5, 16, 8, "      0.50000000"},
      {12345678.9, 16, 8, "****************"},  // 17 characters do not fit
      {1234567.8, 16, 8, "1234567.80000000"},   // exactly 16 fit
      {-99.99, 5, 2, "*****"},
      {1e30, 8, 1, "********"},
      {0.0, 6, 2, "  0.00"},
  };
  for (const RealOut& c : cases) {
    EXPECT_EQ(real_field(c.value, c.width, c.decimals), c.text) << c.value;
  }
  // NaN would be short enough to fit as a word, yet the field must still be asterisks.
  EXPECT_EQ(real_field(std::nan(""), 7, 2), "*******");
}

TEST(FixedFields, IntegersAreRightJustifiedOrAsterisks) {
  EXPECT_EQ(int_field(5, 10), "         5");
  EXPECT_EQ(int_field(-12, 5), "  -12");
  EXPECT_EQ(int_field(99999, 5), "99999");
  // Six digits in five columns; below, the minus sign makes -1000 five characters in a field of
  // four.
  EXPECT_EQ(int_field(100000, 5), "*****");
  EXPECT_EQ(int_field(-1000, 4), "****");
}

// The column counts from 0 and may lie at or beyond the end of the line. An empty value means the
// text must be refused.
struct RealIn {
  const char* line;
  std::size_t column;
  int width, decimals;
  std::optional<double> value;
};

TEST(FixedFields, RealsReadWithImpliedDecimals) {
  // Without a point, the digits are scaled by the implied decimals: -125 with 2 decimals is -1.25.
  // A written point overrides that, so 12. stays 12.
  const RealIn cases[] = {
      {"        12", 0, 10, 1, 1.2},
      {"       12.", 0, 10, 1, 12.0},
      {"      -125", 0, 10, 2, -1.25},
      {"         5", 0, 10, 2, 0.05},
      {"   1 2 3.5", 0, 10, 1, 123.5},   // blanks inside are ignored
      {"          ", 0, 10, 1, 0.0},
      {"", 0, 10, 1, 0.0},               // short line: padded with blanks
      {"       9.8    3", 0, 10, 1, 9.8},
      {"       9.8    3", 10, 10, 1, 3 * 0.1},  // next field, cut by the line end
      {"    1.5E02", 0, 10, 1, 150.0},
      {"      15D1", 0, 10, 1, 15.0},    // 1.5 by implied decimal, times 10
      {"    +0.25 ", 0, 10, 2, 0.25},
      {"      abc ", 0, 10, 1, std::nullopt},
      {"    1.2.3 ", 0, 10, 1, std::nullopt},
      {"        - ", 0, 10, 1, std::nullopt},
      {"      1E  ", 0, 10, 1, std::nullopt},
  };
  for (const RealIn& c : cases) {
    const auto v = read_real_field(c.line, c.column, c.width, c.decimals);
    // Stops the test on a mismatch, so that *c.value below is not read when it is empty.
    ASSERT_EQ(v.has_value(), c.value.has_value()) << '"' << c.line << '"';
    if (v) {
      // Allows a few units in the last place, since 3 * 0.1 is not the same double as 0.3.
      EXPECT_DOUBLE_EQ(*v, *c.value) << '"' << c.line << '"';
    }
  }
}

TEST(FixedFields, IntegersRead) {
  EXPECT_EQ(read_int_field("    3", 0, 5), 3);
  EXPECT_EQ(read_int_field("  -12   7", 0, 5), -12);
  // The second field has just 4 of its 5 columns before the line ends, and still reads 7.
  EXPECT_EQ(read_int_field("  -12   7", 5, 5), 7);
  EXPECT_EQ(read_int_field("", 0, 5), 0);
  EXPECT_EQ(read_int_field("  1 0", 0, 5), 10);
  EXPECT_EQ(read_int_field("  1.0", 0, 5), std::nullopt);
  // A sign without digits is refused, whereas a blank field is 0.
  EXPECT_EQ(read_int_field("    +", 0, 5), std::nullopt);
  EXPECT_EQ(read_int_field("   x1", 0, 5), std::nullopt);
}

}  // namespace
}  // namespace solver
