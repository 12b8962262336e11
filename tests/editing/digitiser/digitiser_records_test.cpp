/*
 * Checks the way from a digitiser's raw bytes to a point of the plan. Reads are cut into lines, a
 * line is parsed into two numbers and a code, and a sheet reading becomes a world point through
 * the tablet's setting. Each step is fed directly, without a device or a thread.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editing/digitiser/digitiser_records.h"
#include "editing/digitiser/digitiser_sheet.h"
#include "model/plan/tablet.h"

namespace {

TEST(DigitiserRecords, RecordsAreFramedByTheirLineEnds) {
  struct Case {
    std::vector<std::string> reads;
    std::vector<std::string> lines;
  };
  // An empty line gives no record, and the unfinished 3,4 is held back. The line of 2000 sevens is
  // too long for the framer: it is dropped up to its line end, and the next one comes out whole.
  const Case cases[] = {
      {{"700,500,1\r\n"}, {"700,500,1"}},
      {{"700,5", "00,1\r\n"}, {"700,500,1"}},
      {{"1,2,1\r\n3,4,2\r\n"}, {"1,2,1", "3,4,2"}},
      {{"1,2,1\n\n3,4"}, {"1,2,1"}},
      {{std::string(2000, '7'), "\r\n1,2,1\r\n"}, {"1,2,1"}},
  };
  for (const Case& c : cases) {
    DigitiserFramer framer;
    std::vector<std::string> lines;
    for (const std::string& read : c.reads)
      for (std::string& line : framer.feed(read)) lines.push_back(std::move(line));
    EXPECT_EQ(lines, c.lines) << c.reads.front().substr(0, 20);
  }
}

TEST(DigitiserRecords, ARecordHoldsTwoNumbersAndAButtonCode) {
  const std::optional<DigitiserRecord> r = parse_digitiser_record(" 700.5, -500 ,1");
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->x, 700.5);
  EXPECT_DOUBLE_EQ(r->y, -500.0);
  EXPECT_EQ(r->code, 1);
  // Numbers that are not finite are refused too: nan, and 1e999, which is beyond the range of a
  // double.
  for (const char* bad : {"", "700,500", "700,500,", "a,500,1", "700,500,1.5", "700,500,1,2", "nan,1,1", "1e999,1,1"})
    EXPECT_FALSE(parse_digitiser_record(bad)) << bad;
}

TEST(DigitiserRecords, EachNumberTakesOneSignAtMost) {
  struct Case {
    const char* line;
    std::optional<DigitiserRecord> record;
  };
  // A sign must stand directly before its number, so a second sign, a sign alone or a blank after
  // it refuses the whole record.
  const Case cases[] = {
      {"1,+4.25,2", DigitiserRecord{1, 4.25, 2}},
      {"+1,-4.25,+2", DigitiserRecord{1, -4.25, 2}},
      {"-1, +.5 ,-3", DigitiserRecord{-1, 0.5, -3}},
      {"1,+-4.25,2", std::nullopt},
      {"1,-+4.25,2", std::nullopt},
      {"1,++4.25,2", std::nullopt},
      {"1,--4.25,2", std::nullopt},
      {"+-1,2,1", std::nullopt},
      {"1,2,+-1", std::nullopt},
      {"1,2,-+1", std::nullopt},
      {"1,+,1", std::nullopt},
      {"1,-,1", std::nullopt},
      {"1,+ 4,1", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<DigitiserRecord> r = parse_digitiser_record(c.line);
    ASSERT_EQ(r.has_value(), c.record.has_value()) << c.line;
    if (!r) continue;
    EXPECT_DOUBLE_EQ(r->x, c.record->x) << c.line;
    EXPECT_DOUBLE_EQ(r->y, c.record->y) << c.line;
    EXPECT_EQ(r->code, c.record->code) << c.line;
  }
}

TEST(DigitiserSheet, AReadingBecomesAWorldPoint) {
  CTablet sheet;
  sheet.SetTablet({1000, 2000}, {500, 500}, 0.0, 500);
  const CPointD p = sheet_to_world(sheet, {700, 500});
  // 200 units from the reference at 0.05 m each are 10 m from the origin.
  EXPECT_DOUBLE_EQ(p.x, 1010.0);
  EXPECT_DOUBLE_EQ(p.y, 2000.0);
  const CPointD base = sheet_to_world(sheet, {500, 500});
  EXPECT_DOUBLE_EQ(base.x, 1000.0);
}

TEST(DigitiserSheet, ALineRisingByThirtyDegreesTurnsTheSheetBack) {
  const CPointD left{500, 500};
  const CPointD right{500 + 1000 * std::cos(M_PI / 6), 500 + 1000 * std::sin(M_PI / 6)};
  const std::optional<double> angle = sheet_angle(left, right);
  ASSERT_TRUE(angle);
  // The angle is the turn that levels the line, hence the opposite sign.
  EXPECT_NEAR(*angle, -30.0, 1e-9);
  EXPECT_NEAR(*sheet_angle({0, 0}, {10, 0}), 0.0, 1e-12);
  EXPECT_FALSE(sheet_angle(left, left));
  CTablet sheet;
  sheet.SetTablet({1000, 2000}, left, *angle, 500);
  const CPointD along = sheet_to_world(sheet, {500 + 400 * std::cos(M_PI / 6), 500 + 400 * std::sin(M_PI / 6)});
  EXPECT_NEAR(along.y, 2000.0, 1e-3);
  // 400 units along the line are 20 m, all of it in x once the sheet is turned back.
  EXPECT_NEAR(along.x, 1020.0, 1e-3);
}

}  // namespace
