/*
 * Calls the C function table that the solver libraries use and checks what arrives at the C++
 * progress window behind it. SolverProgressTable is built on a window and hands out the table; the
 * test passes `user` back with each call, as a library must. The recording window turns a call
 * into one line of text and answers from its flags, so both directions are covered: arguments
 * going in and answers coming back as 0 or 1.
 */
#include "solvers/client/solver_progress_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A progress window that records what it is asked and answers from a script.
class RecordingWindow final : public platform::ProgressWindow {
 public:
  // The button flag shows up as " cancel" at the end of the line; without a button nothing is
  // added.
  bool open(const Texts& texts, bool show_cancel) override {
    calls.push_back("open " + texts.title + "|" + texts.memory_kb + "|" + texts.zones + "|" +
                    texts.bound_points + (show_cancel ? " cancel" : ""));
    return opens;
  }
  bool set_bar(int bar, int percent) override {
    calls.push_back("bar " + std::to_string(bar) + " " + std::to_string(percent));
    return cancel_pressed;
  }
  bool confirm_cancel(const std::string& question, const std::string& caption) override {
    calls.push_back("ask " + question + "|" + caption);
    return yes;
  }
  void close(const std::optional<std::string>& message, const std::string& caption) override {
    calls.push_back("close " + (message ? *message : std::string("(none)")) + "|" + caption);
  }
  void show_error(const std::string& message, const std::string& caption) override {
    calls.push_back("error " + message + "|" + caption);
  }

  // The answers are read at each call, so a test can change them between two calls on the same
  // table.
  bool opens = true, cancel_pressed = false, yes = false;
  std::vector<std::string> calls;
};

TEST(SolverProgressTable, TheLibrariesCallsReachTheWindowWithTheirTexts) {
  RecordingWindow window;
  const SolverProgressTable progress(window);
  const SolverProgressHost& t = progress.table();
  EXPECT_EQ(t.open(t.user, "不規則波計算中 - plan", "   1234.5", "     3", "   120", 1, 0), 1);
  EXPECT_EQ(t.set_bar(t.user, 1002, 50), 0);
  window.cancel_pressed = true;
  EXPECT_EQ(t.set_bar(t.user, 1003, 7), 1);
  window.yes = true;
  EXPECT_EQ(t.confirm_cancel(t.user, "処理を中断しますか？", "実行中断"), 1);
  t.close(t.user, "処理は正常終了しました.", "終了");
  // A null message arrives as an empty optional, recorded as "(none)", and a null caption as an
  // empty string.
  t.close(t.user, nullptr, nullptr);
  t.show_error(t.user, "ファイルがありません", "Error");
  EXPECT_EQ(window.calls, (std::vector<std::string>{
                              "open 不規則波計算中 - plan|   1234.5|     3|   120 cancel",
                              "bar 1002 50",
                              "bar 1003 7",
                              "ask 処理を中断しますか？|実行中断",
                              "close 処理は正常終了しました.|終了",
                              "close (none)|",
                              "error ファイルがありません|Error",
                          }));
}

TEST(SolverProgressTable, ABoxThatCannotBeMadeAndANoAreZero) {
  RecordingWindow window;
  window.opens = false;
  const SolverProgressTable progress(window);
  const SolverProgressHost& t = progress.table();
  // Null texts reach the window as empty strings, which leaves just the separators in "open |||".
  // The window's false comes back as 0.
  EXPECT_EQ(t.open(t.user, nullptr, nullptr, nullptr, nullptr, 0, 1), 0);
  EXPECT_EQ(t.confirm_cancel(t.user, "q", "c"), 0);
  EXPECT_EQ(window.calls.front(), "open |||");
}

}  // namespace
