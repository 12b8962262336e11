/*
 * Builds DXF drawings from lists of group-code and value lines, imports them and compares the
 * plan's points and lines with the expected ones. The helpers each give one entity, dxf_drawing
 * wraps entities in a section, and joined_text turns the list into text with a chosen line ending.
 * The table covers single entities on an empty plan; the tests after it cover attributes, reuse of
 * existing points and lines, texts that break off, and full tables. Most go through
 * import_dxf_text, and one calls the reader directly to see the figures before they reach a
 * document.
 */
#include "editing/imports/dxf_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/imports/dxf_reader.h"
#include "model/change/vorn_windoc.h"
#include "plan_readout.h"
#include "platform/headless/scripted_prompt.h"

namespace {

using Lines = std::vector<std::string>;

// Group-code and value lines of a small drawing.
Lines line_entity(const char* x1, const char* y1, const char* x2, const char* y2) {
  // Codes and values alternate, so each list needs an even number of items unless a test means to
  // cut the text short.
  return {"0", "LINE", "8", "0", "10", x1, "20", y1, "30", "0.0", "11", x2, "21", y2, "31", "0.0"};
}

Lines square_lines(bool closed) {
  // Bit 1 of group 70 marks the polyline closed; the four corners are the same either way, so the
  // two variants differ only in the closing line.
  return {"0", "LWPOLYLINE", "90", "4", "70", closed ? "1" : "0", "10", "0", "20", "0", "10", "10",
          "20", "0", "10", "10", "20", "10", "10", "0", "20", "10"};
}

Lines vertex_entity(const char* x, const char* y, const char* flags) {
  return {"0", "VERTEX", "10", x, "20", y, "30", "0", "70", flags};
}

Lines concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Lines dxf_drawing(std::initializer_list<Lines> entities) {
  // The section frame is added here, so a test that needs a broken or missing frame has to put its
  // lines together with concat instead.
  Lines all = {"0", "SECTION", "2", "ENTITIES"};
  for (const Lines& e : entities) all.insert(all.end(), e.begin(), e.end());
  all.insert(all.end(), {"0", "ENDSEC", "0", "EOF"});
  return all;
}

// A PlanLine is a pair of indices into points, so the expected order of the points matters: {3, 0}
// joins the fourth point to the first.
struct DxfCase {
  const char* name;
  std::string text;
  int unit;
  std::vector<PlanPoint> points;
  std::vector<PlanLine> lines;
};

void PrintTo(const DxfCase& c, std::ostream* os) { *os << c.name; }

constexpr int kMm = CData_tani::kMillimetres;
constexpr int kM = CData_tani::kMetres;

// Vertices two and four carry flag 16, which marks control points of a spline frame, and must be
// left out. Their neighbours are joined directly, giving (0, 0), (10, 0), (20, 0).
const Lines kFivePolylineVertices = concat({
    {"0", "POLYLINE", "66", "1", "10", "0", "20", "0", "70", "0"},
    vertex_entity("0", "0", "0"),
    vertex_entity("5", "5", "16"),
    vertex_entity("10", "0", "0"),
    vertex_entity("15", "5", "16"),
    vertex_entity("20", "0", "0"),
    {"0", "SEQEND"},
});

std::vector<DxfCase> dxf_cases() {
  // Some expected values need working out. In millimetres 10000 becomes 10. In metres 10.05 merges
  // with the existing 10, so two lines share a point. The arc of radius 10 from 350 to 10 degrees
  // passes through 0 in steps of 10 degrees: 10 * cos 10 = 9.848 and 10 * sin 10 = 1.736. The
  // spline uses its fit points, codes 11 and 21, and ignores the control point at (99, 99). An
  // entity that lacks a needed code is dropped whole and must not borrow values from the next one.
  return {
      {"MillimetreLine", joined_text(dxf_drawing({line_entity("0", "0", "10000", "0")})), kMm, {{0, 0}, {10, 0}}, {{0, 1}}},
      {"SharedEndPoint",
       joined_text(dxf_drawing({line_entity("0", "0", "10", "0"), line_entity("10.05", "0", "20", "0")})),
       kM,
       {{0, 0}, {10, 0}, {20, 0}},
       {{0, 1}, {1, 2}}},
      {"DuplicateLineEitherWay",
       joined_text(dxf_drawing({line_entity("0", "0", "10", "0"), line_entity("0", "0", "10", "0"),
                     line_entity("10", "0", "0", "0")})),
       kM,
       {{0, 0}, {10, 0}},
       {{0, 1}}},
      {"DuplicateAmongNewPoints",
       joined_text(dxf_drawing({{"0", "LWPOLYLINE", "90", "3", "70", "0", "10", "0", "20", "0", "10", "5", "20", "0", "10",
                      "0", "20", "0"}})),
       kM,
       {{0, 0}, {5, 0}},
       {{0, 1}}},
      {"ClosedPolyline", joined_text(dxf_drawing({square_lines(true)})), kM, {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
       {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
      {"OpenPolyline", joined_text(dxf_drawing({square_lines(false)})), kM, {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
       {{0, 1}, {1, 2}, {2, 3}}},
      {"PolylineCountBelowTwo",
       joined_text(dxf_drawing({{"0", "LWPOLYLINE", "90", "1", "70", "0", "10", "3", "20", "3"}})), kM, {}, {}},
      {"ArcAcrossZero",
       joined_text(dxf_drawing({{"0", "ARC", "10", "0", "20", "0", "30", "0", "40", "10", "50", "350", "51", "10"}})),
       kM,
       {{9.848, -1.736}, {10, 0}, {9.848, 1.736}},
       {{0, 1}, {1, 2}}},
      {"LineShorterThanMergeDistance", joined_text(dxf_drawing({line_entity("0", "0", "0.05", "0")})), kM, {{0, 0}}, {}},
      {"VerticesFlagged16Skipped", joined_text(dxf_drawing({kFivePolylineVertices})), kM, {{0, 0}, {10, 0}, {20, 0}},
       {{0, 1}, {1, 2}}},
      {"TruncatedLineTakesNothingFromTheNext",
       joined_text(dxf_drawing({{"0", "LINE", "10", "0", "20", "0", "11", "5"}, line_entity("1", "2", "3", "4")})),
       kM,
       {{1, 2}, {3, 4}},
       {{0, 1}}},
      {"TruncatedArcDropped",
       joined_text(dxf_drawing({{"0", "ARC", "10", "0", "20", "0", "40", "10", "50", "0"}, line_entity("1", "2", "3", "4")})),
       kM,
       {{1, 2}, {3, 4}},
       {{0, 1}}},
      {"CrLfInput", joined_text(dxf_drawing({line_entity("0", "0", "10000", "0")}), "\r\n"), kMm, {{0, 0}, {10, 0}},
       {{0, 1}}},
      {"SplineFitPoints",
       joined_text(dxf_drawing({{"0", "SPLINE", "70", "8", "71", "3", "74", "3", "10", "99", "20", "99", "11", "0", "21",
                      "0", "11", "5", "21", "1", "11", "10", "21", "0"}})),
       kM,
       {{0, 0}, {5, 1}, {10, 0}},
       {{0, 1}, {1, 2}}},
      {"OtherEntitiesAndLongLinesSkipped",
       joined_text(dxf_drawing({{"0", "CIRCLE", "10", "1", "20", "1", "40", "5"},
                     {"0", "TEXT", "1", std::string(1000, 'x'), "10", "7", "20", "7"},
                     {"  0", "LINE", "  10", " 1", "  20", "1", "  11", "2", "  21", "1"}})),
       kM,
       {{1, 1}, {2, 1}},
       {{0, 1}}},
      {"NoEntities", joined_text(dxf_drawing({})), kMm, {}, {}},
  };
}

class DxfTable : public testing::TestWithParam<DxfCase> {};

TEST_P(DxfTable, GivesThePointsAndLines) {
  const DxfCase& c = GetParam();
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  // Starts from a value other than the expected one, so the check for 0 below shows that the
  // import itself resets the axis setting.
  doc.m_Inf.m_nAxis = 1;
  const ImportResult result = import_dxf_text(doc, c.text, c.unit, prompt);
  // Cases that give no points, such as NoEntities, are also expected to count as applied.
  EXPECT_EQ(result.outcome, ImportOutcome::Applied);
  EXPECT_EQ(plan_points(doc), c.points);
  EXPECT_EQ(lines_of(doc), c.lines);
  EXPECT_EQ(result.pointsAdded, static_cast<int>(c.points.size()));
  EXPECT_EQ(result.linesAdded, static_cast<int>(c.lines.size()));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.m_Inf.m_nAxis, 0);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Imports, DxfTable, testing::ValuesIn(dxf_cases()),
                         [](const testing::TestParamInfo<DxfCase>& info) { return std::string(info.param.name); });

TEST(DxfImport, LinesCarryTheirPointsAndPlainAttributes) {
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  // Coordinates are turned into metres and rounded to three decimals: 1000.4 mm gives 1.0 and
  // 4000.6 mm gives 4.001.
  import_dxf_text(doc, joined_text(dxf_drawing({line_entity("1000.4", "2000", "3000", "4000.6")})), kMm, prompt);
  const CLineZokusei line = doc.m_Line.GetZokusei(0);
  EXPECT_DOUBLE_EQ(line.GetPointSt().x, 1.0);
  EXPECT_DOUBLE_EQ(line.GetPointEd().y, 4.001);
  EXPECT_EQ(line.GetPenNo(), 0);
  EXPECT_EQ(line.GetHtbl(), 0);
  EXPECT_EQ(line.GetFlag(), 0);
  EXPECT_EQ(line.GetRf(), 0.0);
  EXPECT_EQ(doc.m_Sokuten.GetZokusei(0).GetPenNo(), 0);
}

TEST(DxfImport, ExistingPointsAndLinesAreReused) {
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  const int a = doc.m_Sokuten.AddSokuten(0, 0, 0, 0, "");
  const int b = doc.m_Sokuten.AddSokuten(10, 0, 0, 0, "");
  // The line ends with the indices of its two points, so both points have to be added first.
  doc.m_Line.Add_Line(0, 0, 10, 0, 0, 0, 4, 0.4, 0.0, 1, a, b);
  // The first entity is off by 0.02 and 0.03, within the merge distance, so it falls on the
  // existing points and repeats the existing line. Only (10, 5) and the line to it are new.
  import_dxf_text(doc, joined_text(dxf_drawing({line_entity("0.02", "0", "10", "0.03"), line_entity("10", "0", "10", "5")})), kM,
                prompt);
  EXPECT_EQ(plan_points(doc), (std::vector<PlanPoint>{{0, 0}, {10, 0}, {10, 5}}));
  EXPECT_EQ(lines_of(doc), (std::vector<PlanLine>{{0, 1}, {1, 2}}));
  // The line that was there keeps its own attributes; a repeated line from the file does not
  // overwrite them with zeros.
  EXPECT_EQ(doc.m_Line.GetZokusei(0).GetHtbl(), 4);
}

TEST(DxfImport, UnterminatedPolylineKeepsItsVerticesOpen) {
  // The polyline is flagged closed, but ENDSEC arrives before any SEQEND. Its three vertices are
  // kept, while the closed flag is not honoured.
  const Lines text = dxf_drawing({{"0", "POLYLINE", "70", "1"}, vertex_entity("0", "0", "0"), vertex_entity("5", "0", "0"),
                              vertex_entity("5", "5", "0")});
  const std::vector<DxfFigure> figures = read_dxf_figures(joined_text(text));
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].vertices.size(), 3u);
  EXPECT_FALSE(figures[0].closed);
}

TEST(DxfImport, ClosedPolylineOfVerticesGetsItsClosingLine) {
  // With SEQEND present the same three vertices do close, which adds the line {2, 0}.
  const Lines text = dxf_drawing({{"0", "POLYLINE", "70", "1"}, vertex_entity("0", "0", "0"), vertex_entity("5", "0", "0"),
                              vertex_entity("5", "5", "0"), {"0", "SEQEND"}});
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  import_dxf_text(doc, joined_text(text), kM, prompt);
  EXPECT_EQ(lines_of(doc), (std::vector<PlanLine>{{0, 1}, {1, 2}, {2, 0}}));
}

TEST(DxfImport, TextEndingInsideAnEntityKeepsWhatCameBefore) {
  // The text stops after code 20 without a value and has no ENTITIES name, ENDSEC or EOF. The
  // complete first line must still be imported and the unfinished one dropped.
  Lines text = concat({{"0", "SECTION"}, line_entity("0", "0", "1", "0"), {"0", "LINE", "10", "5", "20"}});
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  EXPECT_TRUE(import_dxf_text(doc, joined_text(text), kM, prompt).applied());
  EXPECT_EQ(lines_of(doc), (std::vector<PlanLine>{{0, 1}}));
}

TEST(DxfImport, FullPointTableRefusesTheWholeImport) {
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  // Leaves room for one point while the line needs two, both far from the fillers at y = 100.
  // Adding the first and then failing would show up in the stored bytes.
  for (int i = 0; i < doc.m_Sokuten.GetMaxCount() - 1; ++i) doc.m_Sokuten.AddSokuten(i, 100, 0, 0, "");
  const std::string before = doc.StoreKvxBytes();
  prompt.expect("Kestrow", "点が登録上限数に達しました", platform::Answer::Ok);
  const ImportResult result = import_dxf_text(doc, joined_text(dxf_drawing({line_entity("0", "0", "0", "5")})), kM, prompt);
  EXPECT_EQ(result.outcome, ImportOutcome::Refused);
  EXPECT_EQ(doc.StoreKvxBytes(), before);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST(DxfImport, FullLineTableRefusesTheWholeImport) {
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  const int a = doc.m_Sokuten.AddSokuten(0, 0, 0, 0, "");
  const int b = doc.m_Sokuten.AddSokuten(1, 0, 0, 0, "");
  // The same line is added over and over: Add_Line is relied on to take duplicates, so the table
  // fills while the plan has just two points.
  for (int i = 0; i < doc.m_Line.GetMaxCount(); ++i) doc.m_Line.Add_Line(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, a, b);
  const std::string before = doc.StoreKvxBytes();
  prompt.expect("Kestrow", "線分が登録上限数に達しました", platform::Answer::Ok);
  // Both ends are new points and the point table has room for them, so only the line table can
  // refuse. The count of 2 below shows that the points do not stay behind without their line.
  const ImportResult result = import_dxf_text(doc, joined_text(dxf_drawing({line_entity("5", "0", "9", "0")})), kM, prompt);
  EXPECT_EQ(result.outcome, ImportOutcome::Refused);
  EXPECT_EQ(doc.StoreKvxBytes(), before);
  EXPECT_EQ(doc.m_Sokuten.GetCount(), 2);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

}  // namespace
