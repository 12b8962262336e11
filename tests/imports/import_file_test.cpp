/*
 * Runs the DXF, CSV and JKN imports on small data files against a fresh document and compares the
 * points, lines and mesh they leave there. Callbacks stand in for the unit and axes dialogs: they
 * read or change the preset choice and return true to go on or false to cancel. Messages an import
 * should show are queued on the scripted prompt before the call and checked as used afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "editing/csv_import.h"
#include "editing/dxf_import.h"
#include "editing/jkn_import.h"
#include "model/vorn_windoc.h"
#include "plan_inspection.h"
#include "platform/headless/scripted_prompt.h"

namespace {

std::string DataFile(const char* name) { return std::string(TEST_DATA_DIR) + "/imports/" + name; }

class ImportFile : public testing::Test {
 protected:
  // Declared before doc, which is given its address: members are built in this order and destroyed
  // in reverse, so the prompt outlives the document.
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc{&prompt};
};

TEST_F(ImportFile, DxfAsksTheUnitPresetToMillimetres) {
  int preset = -2;
  const ImportResult result = ImportDxfFile(doc, DataFile("two_lines.dxf"), prompt, [&](CData_tani& dialog) {
    preset = dialog.m_nUnit;
    return true;
  });
  EXPECT_EQ(preset, CData_tani::kMillimetres);
  EXPECT_TRUE(result.applied());
  // The two lines share the end (10, 0), which is stored once: three points, not four, and both
  // lines refer to it as index 1.
  EXPECT_EQ(PointsOf(doc), (std::vector<PlanPoint>{{0, 0}, {10, 0}, {10, 5}}));
  EXPECT_EQ(LinesOf(doc), (std::vector<PlanLine>{{0, 1}, {1, 2}}));
}

TEST_F(ImportFile, DxfInMetres) {
  ImportDxfFile(doc, DataFile("two_lines.dxf"), prompt, [](CData_tani& dialog) {
    dialog.m_nUnit = CData_tani::kMetres;
    return true;
  });
  // Points are held in millimetres, so with metres chosen 10 becomes 10000 and 5 becomes 5000.
  EXPECT_EQ(PointsOf(doc), (std::vector<PlanPoint>{{0, 0}, {10000, 0}, {10000, 5000}}));
}

TEST_F(ImportFile, CancelledDialogsChangeNothing) {
  EXPECT_EQ(ImportDxfFile(doc, DataFile("two_lines.dxf"), prompt, [](CData_tani&) { return false; }).outcome,
            ImportOutcome::Cancelled);
  EXPECT_EQ(ImportCsvFile(doc, DataFile("points.csv"), prompt, [](zahyou_jiku&) { return false; }).outcome,
            ImportOutcome::Cancelled);
  EXPECT_EQ(doc.m_Sokuten.GetCount(), 0);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(ImportFile, CsvAsksTheAxesPresetToMathematical) {
  int preset = -2;
  const ImportResult result = ImportCsvFile(doc, DataFile("points.csv"), prompt, [&](zahyou_jiku& dialog) {
    preset = dialog.m_nAxes;
    dialog.m_nAxes = zahyou_jiku::kSurvey;
    return true;
  });
  EXPECT_EQ(preset, zahyou_jiku::kMathematical);
  EXPECT_TRUE(result.applied());
  EXPECT_EQ(PointsOf(doc), (std::vector<PlanPoint>{{7.8, 12.346}, {200.5, 100.25}}));
  // Choosing survey axes for the import leaves the document's own axis setting at 0.
  EXPECT_EQ(doc.m_Inf.m_nAxis, 0);
}

TEST_F(ImportFile, JknFileConverts) {
  ASSERT_TRUE(ImportJknFile(doc, DataFile("breakwater.jkn"), prompt).applied());
  EXPECT_EQ(doc.m_Line.GetCount(), 3);
  EXPECT_EQ(doc.m_CalArea.GetMeshCountX(), 21);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(ImportFile, DamagedJknFileIsRefused) {
  prompt.expect("JKN", kJknReadErrorText, platform::Answer::Ok);
  EXPECT_EQ(ImportJknFile(doc, DataFile("damaged.jkn"), prompt).outcome, ImportOutcome::Refused);
  EXPECT_EQ(doc.m_Sokuten.GetCount(), 0);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(ImportFile, MissingFileGivesTheOpenErrorOfItsImport) {
  prompt.expect("DXF", "FILE OPEN ERROR", platform::Answer::Ok);
  prompt.expect("CSV", "FILE OPEN ERROR", platform::Answer::Ok);
  prompt.expect("JKN", "FILE OPEN ERROR", platform::Answer::Ok);
  bool asked = false;
  // The generic lambda fits both dialog types. It records a call and accepts the dialog, so asked
  // stays false only if the open error comes before the question.
  const auto never = [&](auto&) { return asked = true; };
  EXPECT_EQ(ImportDxfFile(doc, DataFile("missing.dxf"), prompt, never).outcome, ImportOutcome::Refused);
  EXPECT_EQ(ImportCsvFile(doc, DataFile("missing.csv"), prompt, never).outcome, ImportOutcome::Refused);
  EXPECT_EQ(ImportJknFile(doc, DataFile("missing.jkn"), prompt).outcome, ImportOutcome::Refused);
  EXPECT_FALSE(asked);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

}  // namespace
