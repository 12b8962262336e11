/*
 * Checks the depth zone table that CalZone computes from a wave period, a tide level, a ground
 * range and a ratio step. The value tests fill a COmbryDoc, run CalZone and then read the table
 * twice: as numbers from the document and as text through result_list_rows. The refusal cases
 * reuse a document that already holds a table, so a failed run has something to clear. The last
 * test compares the list's fixed headings and widths.
 */
#include <gtest/gtest.h>

#include <vector>

#include "depthcalc/ombry_doc.h"
#include "doc_with.h"
#include "depthcalc/result_list.h"

namespace {

// Puts the row number, counted from 1, before the four expected texts, so a row inserted or lost
// shifts the numbers too.
std::vector<ResultRow> numbered_rows(std::vector<std::array<std::string, 4>> columns) {
  std::vector<ResultRow> rows;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const auto& c = columns[i];
    rows.push_back({std::to_string(i + 1), c[0], c[1], c[2], c[3]});
  }
  return rows;
}

TEST(CalZoneTest, TenSecondsFromThirtyMetres) {
  COmbryDoc doc = doc_with(10.0, 1.0, -30.0, -1.0, 0.10);
  ASSERT_TRUE(doc.CalZone());
  // A line's depth is tide minus ground, 1 - (-30) = 31. The third column is the mean of this
  // line's depth and the one before, (31.000 + 20.780) / 2 = 25.890; the first row repeats its own
  // depth and the closing row takes the shallowest.
  EXPECT_EQ(result_list_rows(doc), numbered_rows({
                                     {"31.000", "-30.000", "31.000", "-30.000"},
                                     {"20.780", "-19.780", "25.890", "-24.890"},
                                     {"14.366", "-13.366", "17.573", "-16.573"},
                                     {"9.809", "-8.809", "12.087", "-11.087"},
                                     {"6.434", "-5.434", "8.122", "-7.122"},
                                     {"3.923", "-2.923", "5.178", "-4.178"},
                                     {"2.104", "-1.104", "3.014", "-2.014"},
                                     {"2.000", "-1.000", "2.052", "-1.052"},
                                     {"--------", "--------", "2.000", "-1.000"},
                                 }));
  // C/C0 falls in steps of 0.1 from the deepest ground, then the
  // shallowest ground's own ratio, then 0 in the closing row.
  const std::vector<double> ratios = {0.887, 0.787, 0.687, 0.587, 0.487, 0.387, 0.287, 0.280, 0.0};
  ASSERT_EQ(doc.Rows(), 9);
  // A further step from 0.287 would give 0.187, past the 0.280 of the 2 m depth, so the shallowest
  // row takes its place.
  for (int i = 0; i < doc.Rows(); ++i) EXPECT_NEAR(doc.Ratio(i), ratios[i], 0.0005) << i;
  EXPECT_NEAR(doc.C0(), 15.597, 0.0005);
  EXPECT_NEAR(doc.L0(), 155.972, 0.0005);
}

TEST(CalZoneTest, DefaultsGiveThreeRows) {
  COmbryDoc doc;
  ASSERT_TRUE(doc.CalZone());
  EXPECT_EQ(result_list_rows(doc), numbered_rows({
                                     {"11.000", "-10.000", "11.000", "-10.000"},
                                     {"2.000", "-1.000", "6.500", "-5.500"},
                                     {"--------", "--------", "2.000", "-1.000"},
                                 }));
}

struct Refusal {
  const char* what;
  double t, tide, deepest, shallowest, step;
};

// GoogleTest finds this by its argument type and names a case by its text instead of dumping its
// bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

class CalZoneRefusal : public testing::TestWithParam<Refusal> {};

// A refused input leaves no table behind: neither the list nor the chart
// may go on showing the table of earlier inputs.
TEST_P(CalZoneRefusal, ClearsTheTable) {
  const Refusal& r = GetParam();
  // A good run comes first; without it the zero row count below would hold for a document never
  // computed.
  COmbryDoc computed = doc_with(10.0, 1.0, -30.0, -1.0, 0.1);
  ASSERT_TRUE(computed.CalZone());
  computed.m_dT = r.t;
  computed.m_dTide = r.tide;
  computed.m_dDeepest = r.deepest;
  computed.m_dShallowest = r.shallowest;
  computed.m_dStep = r.step;
  EXPECT_FALSE(computed.CalZone()) << r.what;
  EXPECT_EQ(computed.Rows(), 0) << r.what;
  EXPECT_FALSE(computed.HasTable()) << r.what;
  EXPECT_TRUE(result_list_rows(computed).empty()) << r.what;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CalZoneRefusal,
    testing::Values(Refusal{"short period", 0.0005, 1.0, -30.0, -1.0, 0.1},
                    Refusal{"dry deepest ground", 10.0, 0.0, 0.0, 0.0, 0.1},
                    Refusal{"dry shallowest ground", 10.0, 0.0, -30.0, 0.0, 0.1},
                    Refusal{"no step", 10.0, 1.0, -30.0, -1.0, 0.0005}));

// Shallowest ground deeper than the deepest: the table still ends with
// the shallowest row and the closing row, and nothing is out of bounds.
TEST(CalZoneTest, ReversedGroundRangeStillEndsProperly) {
  COmbryDoc doc = doc_with(10.0, 1.0, -5.0, -20.0, 0.1);
  ASSERT_TRUE(doc.CalZone());
  // The depths are 6 m and then 21 m, so no step fits between the first row and the shallowest.
  ASSERT_EQ(doc.Rows(), 3);
  EXPECT_EQ(doc.LineGround(1), -20.0);
  EXPECT_EQ(doc.LineGround(2), COmbryDoc::kNoLineGround);
}

TEST(CalZoneTest, SmallestStepFillsManyRowsWithinItsArrays) {
  COmbryDoc doc = doc_with(10.0, 1.0, -999.9, 0.0, 0.01);
  ASSERT_TRUE(doc.CalZone());
  EXPECT_GT(doc.Rows(), 50);
  // The closing row is left out because it holds no line ground to compare.
  for (int i = 1; i + 1 < doc.Rows(); ++i) {
    EXPECT_GE(doc.LineGround(i), doc.LineGround(i - 1)) << i;
  }
}

TEST(ResultListTest, ColumnsAndHeadings) {
  // The trailing spaces belong to the headings and are compared as well.
  EXPECT_STREQ(kResultColumns[0].heading, "水域No");
  EXPECT_STREQ(kResultColumns[1].heading, "水深線位置(m)");
  EXPECT_STREQ(kResultColumns[2].heading, "地盤高表示 ");
  EXPECT_STREQ(kResultColumns[3].heading, "設定水深(m)  ");
  EXPECT_STREQ(kResultColumns[4].heading, "地盤高表示 ");
  const int widths[] = {50, 90, 80, 90, 80};
  for (int i = 0; i < kResultColumnCount; ++i) EXPECT_EQ(kResultColumns[i].width, widths[i]);
}

}  // namespace
