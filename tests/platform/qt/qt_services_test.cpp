/*
 * Checks four small desktop services against real effects: a child process and its exit code, the
 * application's override cursor, an ini file read back by a second object, and menu actions routed
 * to a command table. The process and settings tests remove their files from an earlier run first,
 * so that old results cannot make them pass.
 */
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/qt/action_set.h"
#include "platform/qt/desktop_processes.h"
#include "platform/qt/override_wait_cursor.h"
#include "platform/qt/settings_profile.h"
#include "tests/platform/qt/qt_test_app.h"

namespace platform {
namespace {

TEST(DesktopProcesses, WaitsForTheExitCodeInTheGivenFolder) {
  qt_test_app();
  const std::filesystem::path folder = std::filesystem::path(TEST_OUTPUT_DIR) / "processes";
  std::filesystem::create_directories(folder);
  std::filesystem::remove(folder / "ran");
  DesktopProcesses processes;
  // The shell command names no folder, so the file appears in this one only if the process was
  // started there. Exit code 3 cannot be mistaken for plain success.
  const ProcessOutcome ran =
      processes.run_and_wait("/bin/sh", {"-c", "touch ran; exit 3"}, folder.string());
  EXPECT_TRUE(ran.started);
  EXPECT_EQ(ran.exit_code, 3);
  EXPECT_TRUE(std::filesystem::exists(folder / "ran"));
  EXPECT_FALSE(processes.run_and_wait((folder / "missing").string(), {}, folder.string()).started);
}

TEST(OverrideWaitCursor, ShowsTheWaitCursorUntilEachShowIsRestored) {
  qt_test_app();
  OverrideWaitCursor cursor;
  {
    // Two scopes overlap, so the cursor is shown twice. Both must restore it; one forgotten
    // restore would leave an override cursor behind and fail the check after the block.
    const WaitCursorScope outer(&cursor);
    const WaitCursorScope inner(&cursor);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(SettingsProfile, KeepsValuesInItsIniFile) {
  qt_test_app();
  const std::string ini = std::string(TEST_OUTPUT_DIR) + "/profile_test.ini";
  std::filesystem::remove(ini);
  {
    SettingsProfile profile(ini);
    EXPECT_EQ(profile.get_int("Settings", "VerCheckFlag", 0), 0);
    profile.set_int("Settings", "VerCheckFlag", 1);
    profile.add_recent_file("/plans/a.kvx", 4);
  }
  // The first profile is destroyed by now, so these values can only come from the file.
  SettingsProfile again(ini);
  EXPECT_EQ(again.get_int("Settings", "VerCheckFlag", 0), 1);
  EXPECT_EQ(again.recent_files(4), (std::vector<std::string>{"/plans/a.kvx"}));
}

TEST(ActionSet, MenuActionsCarryTextsAndDispatchThroughTheRouter) {
  qt_test_app();
  int toggled = 0;
  bool on = false;
  CommandTable table;
  table.bind(32829, [&] { ++toggled; on = !on; }, [&] { return CommandState{true, on}; });
  CommandRouter router;
  router.set_tables({&table});
  ActionSet actions(router);
  QMenuBar bar;
  actions.build_menu_bar(bar, {MenuItem::popup("表示(&V)", {MenuItem::command(32829, "反射率確認", "反射率の表示"),
                                                          MenuItem::command(32778, "拡大")})});
  ASSERT_TRUE(actions.has_action(32829));
  EXPECT_EQ(actions.action(32829)->text(), QString::fromUtf8("反射率確認"));
  EXPECT_EQ(actions.action(32829)->statusTip(), QString::fromUtf8("反射率の表示"));
  actions.action(32829)->trigger();
  // The check mark follows the state function bound in the table, which is asked anew here, after
  // the trigger has flipped on.
  actions.refresh();
  EXPECT_EQ(toggled, 1);
  EXPECT_TRUE(actions.action(32829)->isChecked());
  EXPECT_FALSE(actions.action(32778)->isEnabled());  // bound nowhere

  // A new menu set replaces the old popups instead of piling them up.
  for (int i = 0; i < 3; ++i)
    actions.build_menu_bar(bar, {MenuItem::popup("A", {MenuItem::popup("B", {MenuItem::command(1, "x")})})});
  // No event loop runs in this test, so deletions put off with deleteLater() are carried out here;
  // otherwise replaced popups still waiting for theirs would be counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Only menus directly under the bar count, which leaves out the nested "B".
  EXPECT_EQ(bar.findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 1);
}

}  // namespace
}  // namespace platform
