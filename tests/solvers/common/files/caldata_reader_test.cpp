/*
 * Checks how read_caldata turns the fixed-column text of a data file into zones, elements and wave
 * conditions, and how it refuses broken text. The tests build their input with CalText, or by hand
 * where the exact columns matter, and pass it with a set of limits and the kind of wave record
 * expected at the end. Element ranges in a zone count from 1 and include their last element, with
 * first = 0 for an absent range, while the vectors count from 0: element 6 is elements[5].
 * Refusals are told apart by the record named in the CalDataError message.
 */
#include "solvers/common/files/caldata_reader.h"

#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/solvers/common/cal_text.h"

namespace solver {
namespace {

using testing::CalText;
using ::testing::HasSubstr;

// In order the values bound the zones, the system order, the elements, the evaluation points and
// the island nodes. The refusal table below relies on them: 61 points exceed 60, 31 nodes exceed
// 30, and a header of 10 zones already counts as too many under the first value 10.
const CalDataLimits kRoomy{10, 200, 60, 60, 30};

// Zone 1: one island (square ring), one land run, one depth line; zone 2:
// nothing but the offshore copies and a land run closing it.
CalText two_zones() {
  CalText c;
  c.header(9.8, 2);
  c.zone(10.0, 1, 1, 1);
  // An island ring closes by itself, so 4 nodes give 4 elements; the open runs below give one
  // element fewer than their nodes.
  c.nodes({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).reflection({{1, 4, 0.5}});
  c.nodes({{-50, -50}, {50, -50}}).reflection({{1, 2, 0.9}});
  // A depth line has no reflection records after its nodes. Its 3 nodes give the 2 elements that
  // zone 2 takes over.
  c.nodes({{-50, 50}, {0, 60}, {50, 50}});
  c.evaluation({{20, 20}, {30, 30}, {40, 40}, {45, 45}});
  c.zone(10.0, 0, 1, 0);
  // This run starts and ends on the end nodes of zone 1's depth line, so the two together enclose
  // zone 2.
  c.nodes({{50, 50}, {0, 90}, {-50, 50}}).reflection({{1, 2, 1.0}});
  c.evaluation({});
  c.regular(1.5, 10.0, 90.0);
  return c;
}

TEST(CalDataReader, NumbersElementsZoneByZone) {
  const CalData d = read_caldata(two_zones().text(), kRoomy, WaveRecords::regular);
  ASSERT_EQ(d.model.zones.size(), 2u);
  const Zone& z1 = d.model.zones[0];
  // 4 ring elements, 1 land element and 2 depth-line elements, in that order. Hence reflecting
  // elements 1 to 5 and depth-line elements 6 to 7.
  EXPECT_EQ(z1.elements.size(), 4u + 1u + 2u);
  EXPECT_EQ(z1.offshore.first, 0u);
  EXPECT_EQ(z1.reflecting.first, 1u);
  EXPECT_EQ(z1.reflecting.last, 5u);
  EXPECT_EQ(z1.depth_line.first, 6u);
  EXPECT_EQ(z1.depth_line.last, 7u);
  ASSERT_EQ(z1.runs.size(), 3u);
  EXPECT_EQ(z1.runs[2].first, 6u);
  // The ring closes: element 4 runs from node 4 back to node 1.
  EXPECT_FLOAT_EQ(z1.elements[3].xm, 0.0f);
  EXPECT_FLOAT_EQ(z1.elements[3].ym, 5.0f);
  EXPECT_FLOAT_EQ(z1.elements[3].ty, -1.0f);
  // Absorption follows from reflection r as (1 - r) / (1 + r): r = 0.5 gives 1/3, and full
  // reflection gives 0.
  EXPECT_FLOAT_EQ(z1.elements[0].absorption, (1.0f - 0.5f) / 1.5f);
  EXPECT_FLOAT_EQ(z1.elements[4].reflection, 0.9f);
  EXPECT_FLOAT_EQ(z1.elements[5].absorption, 0.0f);
  EXPECT_EQ(z1.eval_x.size(), 4u);
  EXPECT_FLOAT_EQ(z1.eval_y[3], 45.0f);

  // Zone 2 starts with reversed copies of zone 1's depth-line elements.
  const Zone& z2 = d.model.zones[1];
  EXPECT_EQ(z2.offshore.first, 1u);
  EXPECT_EQ(z2.offshore.last, 2u);
  // The comparison is exact because a copy keeps midpoint and length as they are and merely
  // changes the sign of the tangent, which loses no bits.
  for (std::size_t j = 0; j < 2; ++j) {
    const Element& a = z1.elements[5 + j];
    const Element& b = z2.elements[j];
    EXPECT_EQ(b.xm, a.xm);
    EXPECT_EQ(b.ym, a.ym);
    EXPECT_EQ(b.ds, a.ds);
    EXPECT_EQ(b.tx, -a.tx);
    EXPECT_EQ(b.ty, -a.ty);
    EXPECT_EQ(b.absorption, 0.0f);
  }
  // The 2 offshore copies take places 1 and 2, so the land run of 3 nodes becomes elements 3 and
  // 4.
  EXPECT_EQ(z2.reflecting.first, 3u);
  EXPECT_EQ(z2.reflecting.last, 4u);
  // Zone 2's own runs are numbered after zone 1's single depth line.
  ASSERT_EQ(z2.runs.size(), 2u);
  EXPECT_EQ(z2.runs[1].first, 3u);
  EXPECT_TRUE(z2.eval_x.empty());  // P = 0: no point line, the wave follows

  // Boundary rows: 5 reflecting and 2 depth-line elements in zone 1, then 2 land elements in zone
  // 2; the offshore copies add none. Each depth-line element brings one more row for the
  // potential, so the order is 9 + 2 = 11, the same as the 7 + 4 elements that carry unknowns.
  EXPECT_EQ(bc_row_count(d.model), 7u + 2u);
  EXPECT_EQ(system_order(d.model), 9u + 2u);
  EXPECT_FLOAT_EQ(d.regular.period, 10.0f);
  EXPECT_FLOAT_EQ(d.regular.direction, 90.0f);
  EXPECT_EQ(d.nodes[0].depth_lines[0].x.size(), 3u);
}

TEST(CalDataReader, LaterReflectionRunsWinAndUncoveredElementsReflect) {
  CalText c;
  c.header(9.8, 1).zone(5.0, 0, 2, 0);
  // 5 nodes give 4 elements. The first run sets elements 1 to 3 to 0.2, then the second overwrites
  // 2 to 4 with 0.7, so element 1 alone keeps 0.2.
  c.nodes({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}).reflection({{1, 3, 0.2}, {2, 4, 0.7}});
  c.nodes({{0, 10}, {10, 10}}).reflection({});
  c.evaluation({{5, 5}}).regular(1, 8, 0);
  const Zone z = read_caldata(c.text(), kRoomy, WaveRecords::regular).model.zones[0];
  ASSERT_EQ(z.elements.size(), 5u);
  EXPECT_FLOAT_EQ(z.elements[0].reflection, 0.2f);
  EXPECT_FLOAT_EQ(z.elements[1].reflection, 0.7f);
  EXPECT_FLOAT_EQ(z.elements[3].reflection, 0.7f);
  // A land run of 2 nodes gives one element; no run covers it.
  EXPECT_FLOAT_EQ(z.elements[4].reflection, 1.0f);
  EXPECT_FLOAT_EQ(z.elements[4].absorption, 0.0f);
}

TEST(CalDataReader, ImpliedDecimalsAndLineEnds) {
  // "98" in the real 10/1 field of g reads 9.8; LF lines read like CR LF.
  const std::string text =
      "        98    1\n     10.0    0    1    0\n    2\n      0.00      0.00     10.00      0.00\n"
      "    0\n    0       5.0\n      100       800         0\n";
  // In the wave record, 100 and 800 have no decimal point either; two implied decimals make them
  // 1.00 and 8.00.
  const CalData d = read_caldata(text, kRoomy, WaveRecords::regular);
  EXPECT_FLOAT_EQ(d.model.gravity, 9.8f);
  EXPECT_FLOAT_EQ(d.regular.height, 1.0f);
  EXPECT_FLOAT_EQ(d.regular.period, 8.0f);
}

// Zone 1 has no depth line, so there is nothing to copy and zone 2's own triangle starts at
// element 1. Its 3 nodes close into elements 1 to 3.
TEST(CalDataReader, ZoneWithoutPreviousDepthLineHasNoOffshoreElements) {
  CalText c;
  c.header(9.8, 2);
  c.zone(10, 0, 1, 0).nodes({{0, 0}, {10, 0}}).reflection({{1, 1, 1}}).evaluation({});
  c.zone(8, 1, 0, 0).nodes({{0, 0}, {1, 0}, {1, 1}}).reflection({{1, 3, 1}}).evaluation({});
  c.regular(1, 8, 0);
  const Zone z = read_caldata(c.text(), kRoomy, WaveRecords::regular).model.zones[1];
  EXPECT_EQ(z.offshore.first, 0u);
  EXPECT_EQ(z.reflecting.first, 1u);
  EXPECT_EQ(z.reflecting.last, 3u);
}

TEST(CalDataReader, ReadsIrregularWaveRecords) {
  CalText c;
  c.header(9.8, 1).zone(10, 0, 1, 0).nodes({{0, 0}, {10, 0}}).reflection({}).evaluation({});
  // Irregular waves take two records here, where regular waves take one. The first ends with the
  // number of frequencies, the second with the number of directions.
  c.line("      2.00     10.00   10");
  c.line("     25.00     90.00     45.00     60.00   16");
  const IrregularWaveConditions w =
      read_caldata(c.text(), kRoomy, WaveRecords::irregular).irregular;
  EXPECT_FLOAT_EQ(w.significant_height, 2.0f);
  EXPECT_EQ(w.frequencies, 10);
  EXPECT_FLOAT_EQ(w.left_spread, 60.0f);
  EXPECT_EQ(w.directions, 16);
}

// One row of the refusal table: a label for failure messages, the file text, the limits to read it
// with, and the record the message must name.
struct Refusal {
  const char* what;
  std::string text;
  CalDataLimits limits;
  const char* names;  // part of the message: the record
};

// Takes the zone header as a raw line, so a case can give depths and counts of its choice, and
// appends the rest of the file unchanged.
std::string one_zone(const std::string& zone_header, const std::string& tail) {
  return CalText().header(9.8, 1).line(zone_header).text() + tail;
}

TEST(CalDataReader, RefusesBrokenFilesNamingTheRecord) {
  // Well-formed pieces shared by the cases, so that a case differs from a readable file in the one
  // place it is about.
  const std::string land = CalText().nodes({{0, 0}, {10, 0}}).reflection({}).text();
  const std::string eval_none = CalText().evaluation({}).text();
  const std::string wave = CalText().regular(1, 8, 0).text();
  const std::string good_zone = "      10.0    0    1    0";
  // A land run of 0 nodes with an empty coordinate line, then 100 reflection runs. The run records
  // really follow, so the text does not end early and the count itself has to be what is refused.
  std::string many_runs = CalText().line("    0").line("").line("  100").text();
  for (int i = 0; i < 100; ++i) many_runs += "    1    1      1.00\r\n";

  // Some cases depend on a sum. 50 islands and 50 land runs make 100 boundary runs, one over 99.
  // With an element bound of 2, the island's 2 nodes pass and give 2 elements; the land run's 2
  // nodes pass too, but its one element makes 3. A single-node island would close on itself with
  // zero length, and the repeated node (10, 0) does the same in an open run.
  const Refusal cases[] = {
      {"no zone", CalText().header(9.8, 0).text(), kRoomy, "先頭行"},
      {"more zones than the bound", CalText().header(9.8, 10).text(), kRoomy, "先頭行"},
      {"no bound at all", CalText().header(9.8, 1).text(), CalDataLimits{}, "先頭行"},
      {"zero depth", one_zone("       0.0    0    1    0", land + eval_none + wave), kRoomy,
       "領域 1 の見出し"},
      {"negative depth", one_zone("      -1.0    0    1    0", land + eval_none + wave), kRoomy,
       "領域 1 の見出し"},
      {"zero period", one_zone(good_zone, land + eval_none + CalText().regular(1, 0, 0).text()),
       kRoomy, "規則波の波条件"},
      {"ends early", one_zone(good_zone, land), kRoomy, "領域 1 の計算点数"},
      {"not a number", one_zone(good_zone, "    2\r\n      0.00      x.00     10.00      0.00\r\n"),
       kRoomy, "領域 1 陸域 1 の節点座標"},
      {"zero-length element",
       one_zone(good_zone, "    3\r\n      0.00      0.00     10.00      0.00     10.00      0.00\r\n"),
       kRoomy, "領域 1 陸域 1 の節点座標"},
      {"single-node island",
       one_zone("      10.0    1    0    0", "    1\r\n      0.00      0.00\r\n"), kRoomy,
       "領域 1 島堤 1 の節点座標"},
      {"too many evaluation points", one_zone(good_zone, land + "   61       5.0\r\n"), kRoomy,
       "領域 1 の計算点数"},
      {"too many island nodes",
       one_zone("      10.0    1    0    0", "   31\r\n"), kRoomy, "領域 1 島堤 1 の節点数"},
      {"more nodes than the element bound", one_zone(good_zone, land),
       CalDataLimits{10, 200, 1, 60, 30}, "領域 1 陸域 1 の節点数"},
      {"more elements than the element bound",
       one_zone("      10.0    1    1    0", CalText().nodes({{0, 0}, {1, 0}}).reflection({}).text() + land),
       CalDataLimits{10, 200, 2, 60, 30}, "領域 1 陸域 1 の反射率区間数"},
      {"system order beyond its bound", one_zone(good_zone, land + eval_none + wave),
       CalDataLimits{10, 0, 60, 60, 30}, "領域 1 の計算点数"},
      {"more than 99 boundary runs", one_zone("      10.0   50   50    0", ""), kRoomy,
       "領域 1 の見出し"},
      {"more than 99 reflection runs", one_zone("      10.0    0    1    0", many_runs), kRoomy,
       "領域 1 陸域 1 の反射率区間数"},
      {"reflection of -1", one_zone(good_zone, CalText().nodes({{0, 0}, {1, 0}}).text() +
                                                  "    1\r\n    1    1     -1.00\r\n"),
       kRoomy, "反射率区間 1"},
  };
  for (const Refusal& c : cases) {
    // A plain try block rather than EXPECT_THROW, because the message has to be examined. An
    // exception of another type is not caught here and would end the test before the remaining
    // cases.
    try {
      read_caldata(c.text, c.limits, WaveRecords::regular);
      ADD_FAILURE() << c.what << ": not refused";
    } catch (const CalDataError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.names)) << c.what;
    }
  }
}

TEST(CalDataReader, RefusesDivisionCountsOutsideTheTables) {
  // Both ends are tried: 0 divisions and 32 divisions. A count of 10 is read without complaint in
  // the test above.
  for (const char* record : {"      2.00     10.00    0", "      2.00     10.00   32"}) {
    CalText c;
    c.header(9.8, 1).zone(10, 0, 1, 0).nodes({{0, 0}, {10, 0}}).reflection({}).evaluation({});
    // The second record and the zone equal those of ReadsIrregularWaveRecords, so the count in the
    // first record is what must cause the throw.
    c.line(record).line("     25.00     90.00     45.00     60.00   16");
    EXPECT_THROW(read_caldata(c.text(), kRoomy, WaveRecords::irregular), CalDataError) << record;
  }
}

}  // namespace
}  // namespace solver
