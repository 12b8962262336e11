// Under the offscreen platform, the whole road of the program: a saved plan
// opened in the main window, "計算" with the regular-wave library of the
// program's folder on its worker thread and the GUI progress host, then the
// result import of a command that needs the results, whose dialog is then
// cancelled.
#include <QApplication>
#include <QAction>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/core/app_globals.h"
#include "editing/modes/command_ids.h"
#include "app/core/view.h"
#include "app/core/view_commands_computation.h"
#include "app/qt/child_frame.h"
#include "app/qt/main_frame.h"
#include "app/qt/qt_shell.h"
#include "app/qt/solver_progress_host.h"
#include "computation/pipeline_texts.h"
#include "platform/headless/memory_profile.h"
#include "tests/app/core/start_folder.h"
#include "tests/app/qt/program_window.h"
#include "tests/computation/plan_fixture.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

using namespace pipeline_text;

TEST(ComputationWindow, ComputesTheOpenedPlanWithTheSolverLibraryAndImportsItsResults) {
  qt_test_app();
  TemporaryStartFolder current("ComputationWindow");
  PlanFixture plan(current_test_name());
  plan.BuildGoldenPlan();
  plan.SaveAs();

  platform::ScriptedPrompt& prompt = plan.prompt;
  ProgramWindow program(prompt);
  CMainFrame* frame = program.frame();
  ASSERT_TRUE(frame);
  ASSERT_TRUE(program.open(plan.Path("plan.kvx").string()));
  // As at start-up: the start folder is known once the windows of the
  // command line are open.
  gSysPath = plan.startFolder.string();
  CVORN_WINView& view = frame->active_child()->view();
  CVORN_WINDoc& doc = frame->active_child()->document().document();

  prompt.expect(kStartCaption, kAskStart, platform::Answer::Ok, platform::Buttons::OkCancel);
  prompt.expect("終了", "処理は正常終了しました.", platform::Answer::Ok);
  ASSERT_TRUE(program.compute(view, 60));
  EXPECT_TRUE(plan.Exists("plan.YTM"));
  EXPECT_EQ(plan.Read("plan.YNO"), "YT\r\n");

  prompt.expect(kImportCaption, kImportDone, platform::Answer::Ok);
  // After the import the command asks its intervals; cancelled here.
  QString asked;
  QTimer::singleShot(0, [&asked] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      asked = dialog->windowTitle();
      dialog->reject();
    }
  });
  frame->actions().action(ID_DGMAP_ZENKINYUM)->trigger();
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_EQ(asked.toStdString(), "デジタルマップの表示間隔");
  EXPECT_EQ(view.tool_state.m_nToolMode, 0) << "cancelled: no base-point click awaited";
  EXPECT_EQ(doc.m_DigitalMap.GetmsCount(), 14) << "the nodes of the 5 x 3 mesh but the one on the island";
  EXPECT_GT(doc.m_DigitalMap.GetalCount(), 14) << "and the element centres";
  EXPECT_EQ(plan.Read("plan.YNO"), "RT\r\n");
  EXPECT_FALSE(doc.IsModified()) << "saved with its results";
  gSysPath.clear();
}

}  // namespace
