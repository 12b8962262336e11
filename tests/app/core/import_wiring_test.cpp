// The view's import commands dispatched through its command table: the
// file dialog and unit/axis dialogs of the host, the import into the
// view's document and the view's fit of the whole plan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/view.h"
#include "editing/modes/command_ids.h"
#include "app/core/view_commands_import.h"
#include "model/change/vorn_windoc.h"
#include "platform/dialog_model.h"
#include "platform/headless/scripted_file_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/headless/recording_view_window.h"
#include "platform/headless/scripted_dialogs.h"
#include "editing/imports/import_dialog_models.h"

namespace {

// Resolves a test file against the compiled-in data directory, so the tests don't depend on the
// working directory.
std::string data_file(const char* name) { return std::string(TEST_DATA_DIR) + "/imports/" + name; }

struct ImportCase {
  int id;
  const char* file;
  const char* dialogTitle;
  // Times the unit dialog must open for this file, with the axis dialog's count in the next field:
  // 1 and 0 for the DXF case, 0 and 1 for the CSV case, 0 and 0 for the old data file.
  int unitDialogs;
  int axisDialogs;
};

class ImportWiring : public ::testing::TestWithParam<ImportCase> {
 protected:
  ImportWiring() {
    doc.OnNewDocument();
    view.OnSize(800, 600);
    view.set_window(&window);
    // The host refers to the fixture's own scripts, so dialog answers registered after this line
    // and paths chosen later in a test still reach the bound commands.
    ImportCommandHost host{.dialogs = dialogs};
    host.files = &files;
    dialogs.answer<CData_tani>([this](CData_tani& d) {
      ++unitDialogs;
      return platform::DialogDriver(d).ok();
    });
    dialogs.answer<zahyou_jiku>([this](zahyou_jiku& d) {
      ++axisDialogs;
      return platform::DialogDriver(d).ok();
    });
    bind_view_import_commands(view, prompt, std::move(host));
  }

  platform::ScriptedDialogs dialogs;
  platform::ScriptedPrompt prompt;
  // Members are built in this order: the document takes the prompt's address and the view takes
  // both, so neither may move above what it uses.
  CVORN_WINDoc doc{&prompt};
  CVORN_WINView view{doc, prompt};
  platform::RecordingViewWindow window;
  platform::ScriptedFileDialogs files;
  int unitDialogs = 0;
  int axisDialogs = 0;
};

TEST_P(ImportWiring, ImportsTheChosenFileAndFitsTheViewToThePlan) {
  const ImportCase c = GetParam();
  files.choose_path(data_file(c.file));
  // True means the command was handled, not that a file was imported: the cancelled run below
  // returns true as well.
  ASSERT_TRUE(view.commands().dispatch(c.id));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  ASSERT_EQ(files.requests().size(), 1u);
  EXPECT_EQ(files.requests()[0].title, c.dialogTitle);
  EXPECT_TRUE(files.all_used()) << files.report();
  EXPECT_EQ(unitDialogs, c.unitDialogs);
  EXPECT_EQ(axisDialogs, c.axisDialogs);
  EXPECT_GE(doc.m_Sokuten.GetCount(), 2);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_GT(view.m_Gamen.GetScale(), 0.0);
  EXPECT_NE(view.m_Gamen.GetScale(), 1.0) << "scaled to the plan's extent";
  // The import and the fit together must cost a single redraw.
  EXPECT_EQ(window.redraws, 1);
}

TEST_P(ImportWiring, ACancelledFileDialogChangesNothing) {
  files.cancel();
  ASSERT_TRUE(view.commands().dispatch(GetParam().id));
  EXPECT_TRUE(files.all_used()) << files.report();
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_EQ(doc.m_Sokuten.GetCount(), 0);
  EXPECT_FALSE(doc.IsModified());
  // Neither counter can fall below zero, so a sum of 0 shows that neither dialog opened.
  EXPECT_EQ(unitDialogs + axisDialogs, 0);
  EXPECT_EQ(window.redraws, 0);
}

// Cases are named by command id, since a gtest name takes only letters, digits and underscores and
// a file name has a dot. Two cases with the same id would clash.
INSTANTIATE_TEST_SUITE_P(Commands, ImportWiring,
                         ::testing::Values(ImportCase{ID_DXF_OPEN, "two_lines.dxf", "DXFファイル読み込み", 1, 0},
                                           ImportCase{ID_CSV_OPEN, "points.csv", "CSVファイル読み込み", 0, 1},
                                           ImportCase{ID_OLDFILE_OPEN, "breakwater.jkn", "旧ﾃﾞｰﾀﾌｧｲﾙｺﾝﾊﾞｰﾄ", 0, 0}),
                         [](const auto& info) { return std::to_string(info.param.id); });

}  // namespace
