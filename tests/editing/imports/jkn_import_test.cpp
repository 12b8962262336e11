/*
 * Checks how the JKN importer turns a text into points, typed lines, conditions and the
 * computation area. jkn_text puts a test's polyline records in front of a fixed set of conditions,
 * so a test spells out only the part it is about. The JknImport fixture imports into its own
 * document; applied texts are read back through the plan readout helpers, while
 * ExpectRefusedUnchanged compares the stored bytes before and after a refusal.
 */
#include "editing/imports/jkn_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/change/vorn_windoc.h"
#include "plan_readout.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/text.h"

namespace {

using Lines = std::vector<std::string>;

// The records after the polylines: conditions and computation area.
Lines condition_lines() {
  // In order: wave type; title, in CP932; regular and irregular divisions; wave height, period,
  // tide level and ground height; north angle, incident angle and direction; direction divisions,
  // Smax, right and left spread and frequency divisions; area origin, mesh counts and pitch.
  return {"1",
          "\"" + platform::utf8_to_cp932("港湾計画") + "\"",
          "8,4",
          "1.5,8.0,2.0,-5.0",
          "90.0,45.0,\"NNE\"",
          "10,25.0,30.0,35.0,5",
          "-10.0,-20.0,31,41,2.5"};
}

// A text of the given polyline records followed by the conditions.
std::string jkn_text(const Lines& polylines, const char* lineEnd = "\r\n") {
  Lines all = polylines;
  for (const std::string& line : condition_lines()) all.push_back(line);
  return joined_text(all, lineEnd);
}

// The first record announces the polylines: "1,0" and "0,1" both stand for one, "2,0" for two.
// Each polyline then gives a closed flag and its vertex count, followed by a vertex a line: x, y
// and the two coefficients of the line that starts there.
const Lines kTriangle = {"1,0", "1,3", "0.0,0.0,0.3,0.0", "10.0,0.0,0.5,0.1", "10.0,10.0,1.0,0.0"};

std::vector<int> types_of(const CVORN_WINDoc& doc) {
  std::vector<int> types;
  // Types come in slot order of the used lines, those that were in the document before the import
  // included.
  for (int i : line_numbers_of(doc)) types.push_back(doc.m_Line.GetZokusei(i).GetHtbl());
  return types;
}

class JknImport : public testing::Test {
 protected:
  ImportResult Import(const std::string& text) { return import_jkn_text(doc, text, prompt); }

  void ExpectRefusedUnchanged(const std::string& text, const char* message) {
    const std::string before = doc.StoreKvxBytes();
    // The box has to be expected before the import runs, because the importer asks it on the way.
    prompt.expect("JKN", message, platform::Answer::Ok);
    EXPECT_EQ(Import(text).outcome, ImportOutcome::Refused);
    EXPECT_EQ(doc.StoreKvxBytes(), before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  }

  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc{&prompt};
};

TEST_F(JknImport, ClosedTriangleGivesTypesFromItsCoefficients) {
  ASSERT_TRUE(Import(jkn_text(kTriangle)).applied());
  EXPECT_EQ(plan_points(doc), (std::vector<PlanPoint>{{0, 0}, {10, 0}, {10, 10}}));
  EXPECT_EQ(lines_of(doc), (std::vector<PlanLine>{{0, 1}, {1, 2}, {2, 0}}));
  // 0.3 gives type 3 and 0.5 type 5. Full reflection has no type 10 to go to, so it takes the
  // highest unused type, 9, and sets that type's coefficient to 1.0.
  EXPECT_EQ(types_of(doc), (std::vector<int>{3, 5, 9}));
  EXPECT_EQ(doc.m_Line.GetZokusei(1).GetKt(), 0.1);
  EXPECT_EQ(doc.m_Line.GetZokusei(2).GetRf(), 1.0);
  EXPECT_EQ(doc.m_Inf.m_dReflect[9], 1.0);
  EXPECT_DOUBLE_EQ(doc.m_Inf.m_dReflect[3], 0.3);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(JknImport, TypeIndexIsTheIntegerPartOfTenTimesThePlusAnOffset) {
  // The offset must leave 3.5 at 3, lift 8.9 to 9 and keep 0.6 at 0, which holds from about 0.1 to
  // under 0.4. The polyline is open, so its last vertex starts no line and its coefficient gives
  // no type.
  const Lines polyline = {"0,1", "0,4", "0,0,0.35,0", "5,0,0.89,0", "5,5,0.06,0", "0,5,0,0"};
  ASSERT_TRUE(Import(jkn_text(polyline)).applied());
  EXPECT_EQ(types_of(doc), (std::vector<int>{3, 9, 0}));
}

TEST_F(JknImport, FullReflectionTakesTheHighestTypeNoLineUses) {
  const int a = doc.m_Sokuten.AddSokuten(50, 50, 0, 0, "");
  const int b = doc.m_Sokuten.AddSokuten(60, 50, 0, 0, "");
  // This line occupies type 9 and the 0.8 of the file needs type 8, so the 1.0 has to settle for
  // type 7. The 1.0 on the last vertex starts no line.
  doc.m_Line.Add_Line(50, 50, 60, 50, 0, 0, 9, 0.9, 0.0, 0, a, b);
  const Lines polyline = {"1,0", "0,3", "0,0,1.0,0", "5,0,0.8,0", "5,5,1.0,0"};
  ASSERT_TRUE(Import(jkn_text(polyline)).applied());
  EXPECT_EQ(types_of(doc), (std::vector<int>{9, 7, 8}));
  EXPECT_EQ(doc.m_Inf.m_dReflect[7], 1.0);
  EXPECT_DOUBLE_EQ(doc.m_Inf.m_dReflect[8], 0.8);
}

TEST_F(JknImport, ConditionsAndAreaReplaceTheDocuments) {
  // Values the file does not carry: the import has to reset both the triangle line count and the
  // axis to 0.
  doc.m_TriLine.SetmyCount(3);
  doc.m_Inf.m_nAxis = 1;
  ASSERT_TRUE(Import(jkn_text({"0,0"})).applied());
  const CVorn_Inf& inf = doc.m_Inf;
  EXPECT_EQ(inf.m_nWaveType, 1);
  EXPECT_EQ(platform::cp932_to_utf8(inf.m_strTitle), "港湾計画");
  EXPECT_EQ(inf.m_nDivRegular, 8);
  EXPECT_EQ(inf.m_nDivIrregular, 4);
  EXPECT_EQ(inf.m_dWaveHeight, 1.5);
  EXPECT_EQ(inf.m_dPeriod, 8.0);
  EXPECT_EQ(inf.m_dTideLevel, 2.0);
  EXPECT_EQ(inf.m_dGroundHeight, -5.0);
  // Not a field of the file but derived from two of them: tide level 2.0 less ground height -5.0
  // is 7.0.
  EXPECT_EQ(inf.m_dDepth, 7.0);
  EXPECT_EQ(inf.m_dNorthAngle, 90.0);
  EXPECT_EQ(inf.m_dIncidentAngle, 45.0);
  EXPECT_EQ(inf.m_strDirection16, "NNE");
  EXPECT_EQ(inf.m_nDirDivisions, 10);
  EXPECT_EQ(inf.m_dSmax, 25.0);
  EXPECT_EQ(inf.m_dSpreadRight, 30.0);
  EXPECT_EQ(inf.m_dSpreadLeft, 35.0);
  EXPECT_EQ(inf.m_nFreqDivisions, 5);
  EXPECT_EQ(inf.m_nAxis, 0);
  EXPECT_EQ(doc.m_CalArea.GetPoint().x, -10.0);
  EXPECT_EQ(doc.m_CalArea.GetPoint().y, -20.0);
  EXPECT_EQ(doc.m_CalArea.GetMeshCountX(), 31);
  EXPECT_EQ(doc.m_CalArea.GetMeshCountY(), 41);
  EXPECT_EQ(doc.m_CalArea.GetMeshPitch(), 2.5);
  EXPECT_EQ(doc.m_TriLine.GetmyCount(), 0);
}

TEST_F(JknImport, LfLinesAndBlanksReadTheSame) {
  ASSERT_TRUE(Import(jkn_text({" 1 , 0", "1,  3", "0.0, 0.0, 0.3, 0.0", "10.0,0.0,0.5,0.1", "10,10,1,0"}, "\n")).applied());
  EXPECT_EQ(types_of(doc), (std::vector<int>{3, 5, 9}));
  EXPECT_EQ(platform::cp932_to_utf8(doc.m_Inf.m_strTitle), "港湾計画");
  EXPECT_EQ(doc.m_Inf.m_strDirection16, "NNE");
}

TEST_F(JknImport, SharedVertexKeepsTheLinesOfBothPolylines) {
  // The second polyline starts at x = 10.05, close enough to the point at 10 to take it over: the
  // point stays where it is, and both lines keep their own type.
  const Lines polylines = {"2,0", "0,2", "0,0,0.2,0", "10,0,0.2,0", "0,2", "10.05,0,0.4,0", "10,10,0.4,0"};
  ASSERT_TRUE(Import(jkn_text(polylines)).applied());
  EXPECT_EQ(plan_points(doc), (std::vector<PlanPoint>{{0, 0}, {10, 0}, {10, 10}}));
  EXPECT_EQ(lines_of(doc), (std::vector<PlanLine>{{0, 1}, {1, 2}}));
  EXPECT_EQ(types_of(doc), (std::vector<int>{2, 4}));
}

TEST_F(JknImport, ClosedPolylineOfOneVertexGivesAPointOnly) {
  // Closing a single vertex would draw a line from the point to itself; none is made.
  ASSERT_TRUE(Import(jkn_text({"1,0", "1,1", "3,3,0.5,0"})).applied());
  EXPECT_EQ(plan_points(doc), (std::vector<PlanPoint>{{3, 3}}));
  EXPECT_TRUE(lines_of(doc).empty());
}

TEST_F(JknImport, DamagedFilesAreRefusedWithThePlanUnchanged) {
  doc.m_Sokuten.AddSokuten(1, 1, 0, 0, "");
  doc.m_Inf.m_strTitle = "old";
  std::string cut = jkn_text(kTriangle);
  // The last record with its CR LF has 23 characters. Without the last 12, "-10.0,-20.0" is left:
  // an area with an origin but no mesh.
  cut.resize(cut.size() - 12);
  // After the cut file: more vertices announced than given, a negative vertex count, a count that
  // is no number, one that is not whole, and an empty text.
  const std::vector<std::string> damaged = {
      cut,
      jkn_text({"1,0", "1,4", "0,0,0.3,0", "5,0,0.3,0"}),
      jkn_text({"1,0", "1,-2"}),
      jkn_text({"x,0"}),
      jkn_text({"1.5,0", "1,1", "3,3,0.5,0"}),
      "",
  };
  for (const std::string& text : damaged) ExpectRefusedUnchanged(text, kJknReadErrorText);
}

TEST_F(JknImport, ConditionsOutsideTheirRangesAreRefused) {
  std::string text = jkn_text({"0,0"});
  const std::string area = "-10.0,-20.0,31,41,2.5";
  // No meshes across in the first, a pitch of 0 in the second; the rest of the file is good, so
  // the range alone causes the refusal.
  for (const char* bad : {"-10.0,-20.0,0,41,2.5", "-10.0,-20.0,31,41,0"}) {
    std::string changed = text;
    changed.replace(changed.find(area), area.size(), bad);
    ExpectRefusedUnchanged(changed, kJknReadErrorText);
  }
}

TEST_F(JknImport, CoefficientWithoutLineTypeRefusesTheFile) {
  // Ten times 1.2 is past the last type and ten times -0.5 lies below type 0. The box names the
  // reflection, not a read error.
  ExpectRefusedUnchanged(jkn_text({"1,0", "0,2", "0,0,1.2,0", "5,0,0.3,0"}), kJknReflectionErrorText);
  ExpectRefusedUnchanged(jkn_text({"1,0", "0,2", "0,0,-0.5,0", "5,0,0.3,0"}), kJknReflectionErrorText);
}

}  // namespace
