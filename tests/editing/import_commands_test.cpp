#include "editing/import_commands.h"
#include "model/command_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/vorn_windoc.h"
#include "platform/commands.h"
#include "platform/dialog_model.h"
#include "platform/headless/scripted_file_dialogs.h"
#include "platform/headless/scripted_prompt.h"

namespace {

std::string data_file(const char* name) { return std::string(TEST_DATA_DIR) + "/imports/" + name; }

class ImportCommands : public testing::Test {
 protected:
  void SetUp() override {
    ImportCommandHost host;
    host.files = &files;
    // OK is pressed without entering anything, so the import runs with the choices the dialog
    // model starts with.
    host.runUnitDialog = [](CData_tani& d) { return platform::DialogDriver(d).ok(); };
    host.runAxisDialog = [](zahyou_jiku& d) { return platform::DialogDriver(d).ok(); };
    host.fitWholePlan = [this] { ++fits; };
    bind_import_commands(commands, doc, prompt, std::move(host));
  }

  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc{&prompt};
  platform::CommandTable commands;
  // A queued file choice that no command asked for fails the test, which catches a command that
  // never opened its dialog.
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
  // The requests are kept in dispatch order, so this list also shows that each command opened
  // exactly one dialog.
  EXPECT_EQ(titles(), (std::vector<std::string>{"DXFファイル読み込み", "CSVファイル読み込み", "旧ﾃﾞｰﾀﾌｧｲﾙｺﾝﾊﾞｰﾄ"}));
  for (const platform::FileDialogRequest& r : files.requests()) {
    EXPECT_EQ(r.mode, platform::FileDialogRequest::Mode::Open) << r.title;
    EXPECT_TRUE(r.hide_read_only) << r.title;
    ASSERT_EQ(r.filters.size(), 1u) << r.title;
  }
  EXPECT_EQ(files.requests()[0].filters[0].description, "DXF ﾌｧｲﾙ (*.dxf)");
  EXPECT_EQ(files.requests()[0].filters[0].pattern, "*.dxf");
  EXPECT_EQ(fits, 3);
  EXPECT_GT(doc.m_Sokuten.GetCount(), 3);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(ImportCommands, CancelledFileDialogOrRefusedFileDoesNotFit) {
  files.cancel();
  // dispatch returns true for a cancelled dialog as well as for a refused file, so its result
  // cannot tell whether anything was imported; the fit count and IsModified do that.
  EXPECT_TRUE(commands.dispatch(ID_DXF_OPEN));
  files.choose_path(data_file("damaged.jkn"));
  prompt.expect("JKN", "FILE READ ERROR", platform::Answer::Ok);
  EXPECT_TRUE(commands.dispatch(ID_OLDFILE_OPEN));
  EXPECT_EQ(fits, 0);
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
    // Checked inside the loop so that a message left over from one file is reported under that
    // file's name.
    EXPECT_TRUE(prompt.expect_all_used()) << c.file << ": " << prompt.report();
  }
  EXPECT_EQ(fits, 0);
  EXPECT_EQ(doc.m_Sokuten.CountInUse(), 0);
}

}  // namespace
