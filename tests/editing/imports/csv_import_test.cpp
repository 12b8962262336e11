/*
 * Feeds CSV text straight to import_csv_text and compares the points that end up in the plan. A
 * table of small texts covers parsing, rounding, axis order and merging on an empty document; two
 * further tests start from a document that already has points, one to show merging with them and
 * one to show that a full table leaves the document untouched. Every case also checks that only
 * the scripted messages appeared.
 */
#include "editing/imports/csv_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/change/vorn_windoc.h"
#include "plan_readout.h"
#include "platform/headless/scripted_prompt.h"

namespace {

constexpr int kMath = zahyou_jiku::kMathematical;
constexpr int kSurvey = zahyou_jiku::kSurvey;

struct CsvCase {
  const char* name;
  std::string text;
  int axes;
  std::vector<PlanPoint> points;
};

void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

std::vector<CsvCase> csv_cases() {
  // Points closer than the merge distance become one: 1 and 1.05 merge, 1 and 1.1 do not. A number
  // may be followed by other text, so "+3e1 m" reads as 30, but a field that does not begin with a
  // number drops its whole line, as does nan or inf. Survey axes swap the two fields.
  return {
      {"RoundedToThreeDecimals", "12.3456,7.8\n", kMath, {{12.346, 7.8}}},
      {"SurveyAxesSwapped", "12.3456,7.8\n", kSurvey, {{7.8, 12.346}}},
      {"SamePointTwice", "1,1\n1,1\n", kMath, {{1, 1}}},
      {"PointsFiveCentimetresApart", "1,1\n1.05,1\n", kMath, {{1, 1}}},
      {"PointsTenCentimetresApart", "1,1\n1.1,1\n", kMath, {{1, 1}, {1.1, 1}}},
      {"HeaderLineAddsNothing", "X,Y\n3,4\n", kMath, {{3, 4}}},
      {"FieldWithoutNumberSkipsTheLine", "5,abc\nabc,5\n-2.5, +3e1 m\n", kMath, {{-2.5, 30}}},
      {"BlankLinesAndLinesWithoutCommaAddNothing", "\n   \n7\n2,2\n", kMath, {{2, 2}}},
      {"CrLfLines", "1,2\r\n3,4\r\n", kMath, {{1, 2}, {3, 4}}},
      {"ThirdFieldIgnored", "1,2,3\n", kMath, {{1, 2}}},
      {"NotFiniteSkipped", "nan,1\n1,inf\n", kMath, {}},
  };
}

class CsvTable : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvTable, GivesThePoints) {
  const CsvCase& c = GetParam();
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  const ImportResult result = import_csv_text(doc, c.text, c.axes, prompt);
  // A text that yields no points, such as NotFiniteSkipped, still counts as applied and marks the
  // document modified.
  EXPECT_EQ(result.outcome, ImportOutcome::Applied);
  EXPECT_EQ(plan_points(doc), c.points);
  EXPECT_EQ(result.pointsAdded, static_cast<int>(c.points.size()));
  EXPECT_EQ(doc.m_Line.GetCount(), 0);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.m_Inf.m_nAxis, 0);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

INSTANTIATE_TEST_SUITE_P(Imports, CsvTable, testing::ValuesIn(csv_cases()),
                         [](const testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

TEST(CsvImport, PointNearAnExistingOneAddsNothing) {
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  doc.m_Sokuten.AddSokuten(5, 5, 0, 0, "");
  // 5.09 is 0.09 from the existing point and is merged into it; 6 is far enough away to be added.
  import_csv_text(doc, "5.09,5\n6,5\n", kMath, prompt);
  EXPECT_EQ(plan_points(doc), (std::vector<PlanPoint>{{5, 5}, {6, 5}}));
}

TEST(CsvImport, FullPointTableRefusesTheWholeImport) {
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  // One place is left free and the text brings two points, so the first alone would fit. The
  // stored bytes must still be unchanged, which shows that nothing is added piecemeal. The filler
  // points lie at y = 100, too far away to merge with the new ones.
  for (int i = 0; i < doc.m_Sokuten.GetMaxCount() - 1; ++i) doc.m_Sokuten.AddSokuten(i, 100, 0, 0, "");
  const std::string before = doc.StoreKvxBytes();
  prompt.expect("Kestrow", "点が登録上限数に達しました", platform::Answer::Ok);
  EXPECT_EQ(import_csv_text(doc, "0,0\n0,5\n", kMath, prompt).outcome, ImportOutcome::Refused);
  EXPECT_EQ(doc.StoreKvxBytes(), before);
  EXPECT_EQ(doc.m_Sokuten.GetCount(), doc.m_Sokuten.GetMaxCount() - 1);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

}  // namespace
