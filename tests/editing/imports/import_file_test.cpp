/*
 * Runs the importers on files: each opens its file, DXF and CSV then ask their option dialog, and
 * the figures land in the document, where plan_points and lines_of read them back. The fixture
 * gives every test an empty document, a scripted prompt for the message boxes and scripted dialogs
 * whose callbacks can look at a dialog before they press a button. An import ends as applied,
 * cancelled or refused, and the tests check the document along with that outcome. The last test
 * drives the two option dialogs directly, with no importer.
 */
#include <gtest/gtest.h>

#include <string>

#include "editing/imports/csv_import.h"
#include "editing/imports/dxf_import.h"
#include "editing/imports/jkn_import.h"
#include "model/change/vorn_windoc.h"
#include "plan_readout.h"
#include "platform/dialog_model.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/headless/scripted_dialogs.h"
#include "editing/imports/import_dialog_models.h"

namespace {

std::string data_file(const char* name) { return std::string(TEST_DATA_DIR) + "/imports/" + name; }

class ImportFile : public testing::Test {
 protected:
  platform::ScriptedPrompt prompt;
  platform::ScriptedDialogs dialogs;
  CVORN_WINDoc doc{&prompt};
};

TEST_F(ImportFile, DxfAsksTheUnitPresetToMillimetres) {
  bool shownMillimetres = false;
  dialogs.answer<CData_tani>([&](CData_tani& dialog) {
    // Looked at before OK is pressed: the first radio has to be checked and the member has to
    // agree with it already.
    shownMillimetres = dialog.field(ChoiceDialog::kIdFirst).checked && dialog.m_nUnit == CData_tani::kMillimetres;
    return platform::DialogDriver(dialog).ok();
  });
  const ImportResult result = import_dxf_file(doc, data_file("two_lines.dxf"), prompt, dialogs);
  EXPECT_TRUE(shownMillimetres);
  EXPECT_TRUE(result.applied());
  // Millimetres are divided by 1000: the 10000 that the next test reads as metres is 10 here.
  EXPECT_EQ(plan_points(doc), (std::vector<PlanPoint>{{0, 0}, {10, 0}, {10, 5}}));
  // The two lines meet at (10, 0), which the plan holds once: point 1 ends the first line and
  // starts the second.
  EXPECT_EQ(lines_of(doc), (std::vector<PlanLine>{{0, 1}, {1, 2}}));
}

TEST_F(ImportFile, DxfInMetres) {
  dialogs.answer<CData_tani>([](CData_tani& dialog) {
    platform::DialogDriver driver(dialog);
    // The second radio stands for metres, so the file's numbers go into the plan undivided.
    driver.click(ChoiceDialog::kIdSecond);
    return driver.ok();
  });
  import_dxf_file(doc, data_file("two_lines.dxf"), prompt, dialogs);
  EXPECT_EQ(plan_points(doc), (std::vector<PlanPoint>{{0, 0}, {10000, 0}, {10000, 5000}}));
}

TEST_F(ImportFile, CancelledDialogsChangeNothing) {
  const auto cancel = [](auto& dialog) {
    platform::DialogDriver driver(dialog);
    // Clicks the other radio first, so that the cancel has a changed choice to throw away.
    driver.click(ChoiceDialog::kIdSecond);
    // The callbacks for a confirmed dialog return what ok() gives; the result of cancel() is
    // turned round, so that the importer sees a dialog that was not confirmed.
    return !driver.cancel();
  };
  // Registered for the base class, so this one generic callback answers both the unit and the axes
  // dialog.
  dialogs.answer<platform::DialogModel>(cancel);
  EXPECT_EQ(import_dxf_file(doc, data_file("two_lines.dxf"), prompt, dialogs).outcome, ImportOutcome::Cancelled);
  EXPECT_EQ(import_csv_file(doc, data_file("points.csv"), prompt, dialogs).outcome, ImportOutcome::Cancelled);
  EXPECT_EQ(doc.m_Sokuten.GetCount(), 0);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(ImportFile, CsvAsksTheAxesPresetToMathematical) {
  bool shownMathematical = false;
  dialogs.answer<zahyou_jiku>([&](zahyou_jiku& dialog) {
    shownMathematical = dialog.field(ChoiceDialog::kIdFirst).checked;
    platform::DialogDriver driver(dialog);
    // Takes the survey axes instead of the preset, so the points below are those of a converted
    // file.
    driver.click(ChoiceDialog::kIdSecond);
    return driver.ok();
  });
  const ImportResult result = import_csv_file(doc, data_file("points.csv"), prompt, dialogs);
  EXPECT_TRUE(shownMathematical);
  EXPECT_TRUE(result.applied());
  EXPECT_EQ(plan_points(doc), (std::vector<PlanPoint>{{7.8, 12.346}, {200.5, 100.25}}));
  // The chosen axes concern the reading only: the document's own axis setting is 0 although the
  // file was read as survey coordinates.
  EXPECT_EQ(doc.m_Inf.m_nAxis, 0);
}

TEST_F(ImportFile, JknFileConverts) {
  ASSERT_TRUE(import_jkn_file(doc, data_file("breakwater.jkn"), prompt).applied());
  EXPECT_EQ(doc.m_Line.GetCount(), 3);
  EXPECT_EQ(doc.m_CalArea.GetMeshCountX(), 21);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(ImportFile, DamagedJknFileIsRefused) {
  prompt.expect("JKN", kJknReadErrorText, platform::Answer::Ok);
  EXPECT_EQ(import_jkn_file(doc, data_file("damaged.jkn"), prompt).outcome, ImportOutcome::Refused);
  EXPECT_EQ(doc.m_Sokuten.GetCount(), 0);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(ImportFile, MissingFileGivesTheOpenErrorOfItsImport) {
  // Expected in the order of the three imports below; the caption is what tells the user which
  // import failed.
  prompt.expect("DXF", "FILE OPEN ERROR", platform::Answer::Ok);
  prompt.expect("CSV", "FILE OPEN ERROR", platform::Answer::Ok);
  prompt.expect("JKN", "FILE OPEN ERROR", platform::Answer::Ok);
  bool asked = false;
  // An assignment, not a comparison: it notes that a dialog was shown and returns true, which
  // confirms it.
  const auto never = [&](auto&) { return asked = true; };
  dialogs.answer<platform::DialogModel>(never);
  EXPECT_EQ(import_dxf_file(doc, data_file("missing.dxf"), prompt, dialogs).outcome, ImportOutcome::Refused);
  EXPECT_EQ(import_csv_file(doc, data_file("missing.csv"), prompt, dialogs).outcome, ImportOutcome::Refused);
  EXPECT_EQ(import_jkn_file(doc, data_file("missing.jkn"), prompt).outcome, ImportOutcome::Refused);
  // The file is opened before the dialog is asked, so the user is not made to choose a unit or
  // axes for a file that cannot be read.
  EXPECT_FALSE(asked);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST(ImportDialogs, ShowTheirTextsAndTakeTheCheckedRadioOnOk) {
  platform::ScriptedPrompt prompt;
  zahyou_jiku axes(prompt);
  EXPECT_EQ(axes.caption(), "座標軸設定");
  EXPECT_EQ(axes.field(ChoiceDialog::kIdGroup).text, "読込み対象の座標系");
  EXPECT_EQ(axes.field(ChoiceDialog::kIdSecond).text, "測量座標系");
  EXPECT_EQ(axes.field(ChoiceDialog::kIdNote2).text, "読み込み後は数学座標系として保存します。");
  // -1 means no choice yet; a caller presets the dialog before showing it.
  EXPECT_EQ(axes.m_nAxes, -1);
  axes.Preset(zahyou_jiku::kSurvey);
  platform::DialogDriver driver(axes);
  // The click moves the radio alone. m_nAxes keeps the survey value until OK copies the checked
  // radio into it, which is why a cancelled dialog changes nothing.
  driver.click(ChoiceDialog::kIdFirst);
  EXPECT_EQ(axes.m_nAxes, zahyou_jiku::kSurvey);  // taken at OK only
  EXPECT_TRUE(driver.ok());
  EXPECT_EQ(axes.m_nAxes, zahyou_jiku::kMathematical);

  CData_tani unit(prompt);
  EXPECT_EQ(unit.caption(), "読み込み座標単位");
  EXPECT_EQ(unit.field(ChoiceDialog::kIdFirst).text, "ミリ");
  EXPECT_FALSE(unit.has_field(ChoiceDialog::kIdNote1));
  EXPECT_EQ(unit.m_nUnit, -1);
}

}  // namespace
