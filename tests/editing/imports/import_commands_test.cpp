/*
 * Dispatches the import commands through a command table and checks what the user gets: the file
 * dialog, the message box and the fit of the plan afterwards. The fixture binds the commands to
 * one document, with scripted dialogs in place of real ones, and counts the calls of the fit
 * callback. A test queues its file choice and its expected boxes first and dispatches then,
 * because the command asks for them while it runs. The parameterised tests further down reuse the
 * fixture for imports that add no new point or line but still count as applied.
 */
#include "editing/imports/import_commands.h"
#include "editing/modes/command_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/change/vorn_windoc.h"
#include "platform/commands.h"
#include "platform/dialog_model.h"
#include "platform/headless/scripted_file_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/headless/scripted_dialogs.h"
#include "editing/imports/import_dialog_models.h"

namespace {

std::string data_file(const char* name) { return std::string(TEST_DATA_DIR) + "/imports/" + name; }

class ImportCommands : public testing::Test {
 protected:
  void SetUp() override {
    ImportCommandHost host{.dialogs = dialogs};
    host.files = &files;
    // Both option dialogs are confirmed untouched, so the DXF and CSV commands run with the choice
    // the dialog was preset to.
    dialogs.answer<CData_tani>([](CData_tani& d) { return platform::DialogDriver(d).ok(); });
    dialogs.answer<zahyou_jiku>([](zahyou_jiku& d) { return platform::DialogDriver(d).ok(); });
    // The callback captures the fixture and the host points to its files member, so the bound
    // commands must not be run once the fixture is gone.
    host.fitWholePlan = [this] { ++fits; };
    bind_import_commands(commands, doc, prompt, std::move(host));
  }

  platform::ScriptedDialogs dialogs;
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc{&prompt};
  platform::CommandTable commands;
  // A queued file choice that no command asked for fails the test here, so the tests need not
  // check it themselves.
  void TearDown() override { EXPECT_TRUE(files.all_used()) << files.report(); }
  std::vector<std::string> titles() const {
    std::vector<std::string> shown;
    for (const platform::FileDialogRequest& r : files.requests()) shown.push_back(r.title);
    return shown;
  }

  platform::ScriptedFileDialogs files;
  int fits = 0;
};

TEST_F(ImportCommands, EachCommandOpensItsFileDialogAndFitsAfterAnImport) {
  files.choose_path(data_file("two_lines.dxf"));
  EXPECT_TRUE(commands.dispatch(ID_DXF_OPEN));
  files.choose_path(data_file("points.csv"));
  EXPECT_TRUE(commands.dispatch(ID_CSV_OPEN));
  files.choose_path(data_file("breakwater.jkn"));
  EXPECT_TRUE(commands.dispatch(ID_OLDFILE_OPEN));
  // Requests are kept in the order of the dispatches, so index 0 below is the DXF dialog.
  EXPECT_EQ(titles(), (std::vector<std::string>{"DXFファイル読み込み", "CSVファイル読み込み", "旧ﾃﾞｰﾀﾌｧｲﾙｺﾝﾊﾞｰﾄ"}));
  for (const platform::FileDialogRequest& r : files.requests()) {
    EXPECT_EQ(r.mode, platform::FileDialogRequest::Mode::Open) << r.title;
    EXPECT_TRUE(r.hide_read_only) << r.title;
    ASSERT_EQ(r.filters.size(), 1u) << r.title;
  }
  EXPECT_EQ(files.requests()[0].filters[0].description, "DXF ﾌｧｲﾙ (*.dxf)");
  EXPECT_EQ(files.requests()[0].filters[0].pattern, "*.dxf");
  EXPECT_EQ(fits, 3);
  // two_lines.dxf gives 3 points by itself, so more than 3 shows that a later import added to the
  // same plan.
  EXPECT_GT(doc.m_Sokuten.GetCount(), 3);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(ImportCommands, CancelledFileDialogOrRefusedFileDoesNotFit) {
  // The dispatch below still returns true: a cancelled file dialog is a command that was handled,
  // just without an import.
  files.cancel();
  EXPECT_TRUE(commands.dispatch(ID_DXF_OPEN));
  files.choose_path(data_file("damaged.jkn"));
  prompt.expect("JKN", "FILE READ ERROR", platform::Answer::Ok);
  EXPECT_TRUE(commands.dispatch(ID_OLDFILE_OPEN));
  EXPECT_EQ(fits, 0);
  // Neither the cancelled nor the refused import may leave the modified mark, or the user would be
  // asked to save an unchanged plan.
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

struct NothingCase {
  int command;
  const char* file;
  const char* caption;
};

TEST_F(ImportCommands, AnImportThatTakesNothingSaysSoAndDoesNotFit) {
  const NothingCase cases[] = {{ID_DXF_OPEN, "no_figure.dxf", "DXF"}, {ID_CSV_OPEN, "empty.csv", "CSV"}};
  for (const NothingCase& c : cases) {
    files.choose_path(data_file(c.file));
    prompt.expect(c.caption, "読み込めるデータがありませんでした。", platform::Answer::Ok);
    EXPECT_TRUE(commands.dispatch(c.command));
    // Checked inside the loop, so that a box that did not come is reported with the file it
    // belongs to.
    EXPECT_TRUE(prompt.expect_all_used()) << c.file << ": " << prompt.report();
  }
  EXPECT_EQ(fits, 0);
  EXPECT_EQ(doc.m_Sokuten.CountInUse(), 0);
}

}  // namespace

namespace {

// Imports that change the document without a new point or line: the
// conditions of a ".jkn" without polylines, figures and points that are all
// in the plan already.
struct SilentCase {
  const char* name;
  int command;
  const char* file;
  int imports;  // the same file imported this often
};

// ImportCommands already derives from testing::Test, so the parameter is mixed in with
// WithParamInterface; TestWithParam would bring in a second Test base.
class ImportThatTookSomething : public ImportCommands, public testing::WithParamInterface<SilentCase> {};

TEST_P(ImportThatTookSomething, FitsWithoutSayingNothingWasRead) {
  const SilentCase& c = GetParam();
  // No box is expected in this test. With imports = 2 the second run finds its figures in the plan
  // already, and it too has to fit the plan without the message that nothing was read.
  for (int k = 0; k < c.imports; ++k) {
    files.choose_path(data_file(c.file));
    EXPECT_TRUE(commands.dispatch(c.command));
  }
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  // One fit for each run, so the repeated import counts as well: 2 for the DXF and CSV cases.
  EXPECT_EQ(fits, c.imports);
  EXPECT_TRUE(doc.IsModified());
}

// The last argument names each test after its case, so the case names may hold only letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Imports, ImportThatTookSomething,
                         testing::Values(SilentCase{"jkn_without_polylines", ID_OLDFILE_OPEN, "no_polylines.jkn", 1},
                                         SilentCase{"dxf_all_in_the_plan", ID_DXF_OPEN, "two_lines.dxf", 2},
                                         SilentCase{"csv_all_in_the_plan", ID_CSV_OPEN, "points.csv", 2}),
                         [](const testing::TestParamInfo<SilentCase>& info) { return std::string(info.param.name); });

TEST_F(ImportCommands, JknWithoutPolylinesReplacesTheConditionsAndTheArea) {
  files.choose_path(data_file("no_polylines.jkn"));
  EXPECT_TRUE(commands.dispatch(ID_OLDFILE_OPEN));
  EXPECT_DOUBLE_EQ(doc.m_Inf.m_dPeriod, 9.0);
  EXPECT_EQ(doc.m_CalArea.GetMeshCountX(), 11);
  EXPECT_DOUBLE_EQ(doc.m_CalArea.GetMeshPitch(), 10.0);
  // With no point in the plan, only the replaced conditions and area can account for the import
  // having applied.
  EXPECT_EQ(doc.m_Sokuten.CountInUse(), 0);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

}  // namespace
