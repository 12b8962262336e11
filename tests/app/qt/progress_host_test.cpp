/*
 * Drives a GuiProgressHost through the function table that solvers call, once from a worker thread
 * and once from the GUI thread. A run opens the box, moves its bars, may ask about a cancel and
 * closes the box, after which the host has none. Questions from a worker are answered on the GUI
 * thread, which must keep pumping events meanwhile. The last test follows the host from
 * set_instance into newly made views.
 */
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/core/document_session.h"
#include "app/core/view.h"
#include "app/qt/solver_progress_host.h"
#include "app/qt/view_factory.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/qt/progress_box.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

using platform::Answer;

// Pumps the GUI thread's events until `done` holds.
template <class Done>
void pump_until(Done done) {
  while (!done()) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(GuiProgressHost, WorkerDrivesTheBoxAndBlocksOnlyOnQuestions) {
  qt_test_app();
  platform::ScriptedPrompt prompt;
  prompt.expect("実行中断", "処理を中断しますか？", Answer::Yes, platform::Buttons::YesNo);
  prompt.expect("終了", "処理は正常終了しました.", Answer::Ok);
  GuiProgressHost host(prompt);
  const SolverProgressHost& t = host.table();

  // The two threads take turns by this number: 1 when the worker has sent its bars, 2 when Cancel
  // has been clicked, 3 when the worker has closed the box.
  std::atomic<int> stage{0};
  std::atomic<int> cancel_seen{0}, confirmed{0};
  std::thread worker([&] {
    EXPECT_EQ(t.open(t.user, "不規則波計算中 - plan", "   1234.5", "     3", "   120", 1, 0), 1);
    t.set_bar(t.user, 1002, 50);
    t.set_bar(t.user, 1006, 250);
    stage = 1;
    while (stage != 2) std::this_thread::yield();
    cancel_seen = t.set_bar(t.user, 1002, 60);
    confirmed = t.confirm_cancel(t.user, "処理を中断しますか？", "実行中断");
    t.close(t.user, "処理は正常終了しました.", "終了");
    stage = 3;
  });

  // Setting a bar does not wait for the GUI, so stage 1 alone does not prove that the values have
  // arrived. The 250 sent to bar 1006 is shown as 100.
  pump_until([&] { return stage == 1 && host.box() && host.box()->shown_percent(1006) == 100; });
  EXPECT_EQ(host.box()->shown_percent(1002), 50);
  EXPECT_EQ(host.box()->windowTitle(), QString::fromUtf8("不規則波計算中 - plan"));
  host.box()->cancel_button()->click();
  stage = 2;
  // A plain join here would deadlock: the worker waits in its question until this thread handles
  // it.
  pump_until([&] { return stage == 3; });
  worker.join();

  EXPECT_EQ(cancel_seen, 1);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(host.box(), nullptr);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST(GuiProgressHost, CallsFromTheGuiThreadRunDirectly) {
  qt_test_app();
  platform::ScriptedPrompt prompt;
  prompt.expect("Error", "ファイルがありません", Answer::Ok);
  GuiProgressHost host(prompt);
  const SolverProgressHost& t = host.table();
  ASSERT_EQ(t.open(t.user, "規則波計算中 - x", "1", "1", "1", 0, 1), 1);
  EXPECT_FALSE(host.box()->cancel_button()->isVisible());
  EXPECT_EQ(t.set_bar(t.user, 1004, 10), 0);
  t.show_error(t.user, "ファイルがありません", "Error");
  t.close(t.user, nullptr, nullptr);
  EXPECT_EQ(host.box(), nullptr);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

}  // namespace

namespace {

TEST(GuiProgressHost, NewViewsAreHandedTheProgramsHost) {
  qt_test_app();
  platform::ScriptedPrompt prompt;
  auto document = make_document(prompt);
  EXPECT_EQ(make_view(*document, prompt)->progress_host, nullptr);
  GuiProgressHost host(prompt);
  GuiProgressHost::set_instance(&host);
  EXPECT_EQ(make_view(*document, prompt)->progress_host, &host.table());
  // Withdrawn before the local host is destroyed, or later views would be given a dangling table.
  GuiProgressHost::set_instance(nullptr);
}

}  // namespace
