/*
 * Drives the progress box calls against a recording host, then the terminal display against a
 * temporary file. The box calls take their arguments by pointer and share one context, whose
 * pDialog is null whenever no box is held. What the host recorded shows the text it was given, and
 * its script decides whether opening succeeds and how a cancel is answered. The terminal tests
 * bypass the host and compare the text read back from the file.
 */
#include "solvers/common/progress/progress_box.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "solvers/common/progress/progress_terminal.h"
#include "tests/solvers/common/recording_host.h"

namespace solver {
namespace {

using testing::RecordingHost;

// The installed table is passed by address and its user pointer leads to host_, so both are
// members that last for the whole test; TearDown takes the table out before they are destroyed.
class ProgressBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table_ = host_.table();
    set_progress_host(&table_);
  }
  void TearDown() override { set_progress_host(nullptr); }

  // The default memory is in bytes: 1048576 / 1024 gives the 1024.0 the host is shown.
  int open(int32_t batch = 0, float memory = 1048576.0f) {
    const std::string title = platform::utf8_to_cp932("規則波計算中 - 港A");
    // The length counts CP932 bytes, not characters; the host is expected to receive the title in
    // UTF-8.
    const int32_t length = static_cast<int32_t>(title.size());
    const int32_t zones = 3, bounds = 1234, flags = -1;
    void* parent = nullptr;
    return DISPLAYPROGRESSBOX(&context_, &parent, title.data(), &length, &memory, &zones,
                              &bounds, &batch, &flags);
  }
  // Gives 1 to go on and -2 when the host reports a click on Cancel.
  int set(int32_t bar, int32_t value) { return SETPROGRESS(&context_, &bar, &value); }
  int destroy(int32_t flag) { return DESTROYPROGRESSBOX(&context_, &flag); }

  RecordingHost host_;
  SolverProgressHost table_{};
  PROGRESSCONTEXT context_{};
};

TEST_F(ProgressBoxTest, ShowsTitleCountsAndMemoryInKilobytes) {
  ASSERT_EQ(open(), 1);
  EXPECT_NE(context_.pDialog, nullptr);
  EXPECT_EQ(host_.title, "規則波計算中 - 港A");
  EXPECT_EQ(host_.memory_kb, "   1024.0");
  EXPECT_EQ(host_.zones, "     3");
  EXPECT_EQ(host_.bound_points, "  1234");
  EXPECT_EQ(destroy(PROGRESS_END_NORMAL), 1);
  EXPECT_EQ(context_.pDialog, nullptr);
  EXPECT_EQ(host_.closes, std::vector<std::string>{"処理は正常終了しました."});
}

TEST_F(ProgressBoxTest, FailedOpenLeavesNoBox) {
  host_.open_result = 0;
  EXPECT_EQ(open(), -1);
  EXPECT_EQ(context_.pDialog, nullptr);
  // Without a box the call still answers 1, so a computation whose box failed to open carries on.
  EXPECT_EQ(set(1002, 5), 1);
}

TEST_F(ProgressBoxTest, CancelIsReportedOnceAndCanBeDeclined) {
  // Calls count from 0, so the second one, with value 20, reports the click. The two answers then
  // decline and accept the question in turn.
  host_.cancel_at_call = 1;
  host_.cancel_answers = {0, 1};
  ASSERT_EQ(open(), 1);
  EXPECT_EQ(set(1002, 10), 1);
  EXPECT_EQ(set(1002, 20), -2);
  EXPECT_EQ(set(1002, 30), 1);  // the request was cleared
  EXPECT_EQ(context_.nLastValue, 30);
  EXPECT_EQ(destroy(PROGRESS_ASK_CANCEL), -1);  // No: the box stays
  EXPECT_NE(context_.pDialog, nullptr);
  EXPECT_TRUE(host_.closes.empty());
  EXPECT_EQ(destroy(PROGRESS_ASK_CANCEL), 1);   // Yes: closed without a message
  EXPECT_EQ(context_.pDialog, nullptr);
  EXPECT_EQ(host_.questions, (std::vector<std::string>{"処理を中断しますか？", "処理を中断しますか？"}));
  EXPECT_EQ(host_.closes, std::vector<std::string>{"<none>"});
}

TEST_F(ProgressBoxTest, EndMessagesFollowTheFlagAndTheBatchMode) {
  struct Case {
    int32_t batch, flag;
    const char* message;
  } cases[] = {
      {0, PROGRESS_END_NORMAL, "処理は正常終了しました."},
      {1, PROGRESS_END_NORMAL, "<none>"},
      {0, PROGRESS_END_SINGULAR, "連立方程式の係数行列が特異なため、計算を中止しました."},
      {1, PROGRESS_END_SINGULAR, "<none>"},
  };
  for (const Case& c : cases) {
    // The recorder appends, so closes of the previous case would otherwise be compared too.
    host_.closes.clear();
    ASSERT_EQ(open(c.batch), 1);
    EXPECT_EQ(destroy(c.flag), 1);
    EXPECT_EQ(host_.closes, std::vector<std::string>{c.message}) << c.batch << ' ' << c.flag;
  }
}

TEST_F(ProgressBoxTest, BatchRunsStillAskTheCancelQuestion) {
  // Needed because the host answers no once its script is empty, and the box would stay open.
  host_.cancel_answers = {1};
  ASSERT_EQ(open(1), 1);
  EXPECT_EQ(destroy(PROGRESS_ASK_CANCEL), 1);
  EXPECT_EQ(host_.questions.size(), 1u);
}

TEST_F(ProgressBoxTest, ErrorsGoToTheHost) {
  show_error_message("計算用データファイル(.CAL)が見つかりません.");
  EXPECT_EQ(host_.errors, std::vector<std::string>{"計算用データファイル(.CAL)が見つかりません."});
}

std::string read_back(std::FILE* f) {
  // A stream needs repositioning between writing and reading; this also starts the reading at the
  // first byte.
  std::rewind(f);
  std::string out;
  char buffer[256];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  return out;
}

TEST(TerminalProgress, LogsOneLinePerFrequencyDirectionAndZoneWhenNotATerminal) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  TerminalProgress t(f, false);
  EXPECT_EQ(t.open("規則波計算中 - a", "   1024.0", "     2", "    40"), 1);
  // These eleven values leave no line in the expected text, whereas each of the two values of bar
  // 1004 does.
  for (int p = 0; p <= 100; p += 10) EXPECT_FALSE(t.set_bar(1002, p));
  EXPECT_FALSE(t.set_bar(1004, 50));
  EXPECT_FALSE(t.set_bar(1004, 100));
  // Without a terminal nobody can reply, so the answer is no, and the question is logged together
  // with it.
  EXPECT_FALSE(t.confirm_cancel("処理を中断しますか？"));
  t.close("処理は正常終了しました.");
  const std::string text = read_back(f);
  std::fclose(f);
  EXPECT_EQ(text,
            "規則波計算中 - a\n  水深領域数：     2 領域  全境界分割点数：    40 点  "
            "必要メモリー量：約   1024.0 KB\n"
            "  水深領域 50%\n  水深領域 100%\n"
            "処理を中断しますか？ いいえ\n処理は正常終了しました.\n");
}

TEST(TerminalProgress, RewritesOneLineOnATerminal) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  TerminalProgress t(f, true);
  t.open("t", "1", "1", "1");
  t.set_bar(1003, 5);
  t.set_bar(1003, 5);  // unchanged: nothing written
  // Even without a message the rewritten line must be ended, hence the newline expected last.
  t.close(nullptr);
  const std::string text = read_back(f);
  std::fclose(f);
  // One carriage return for two equal values: only the first drew the line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 1);
  EXPECT_NE(text.find("マトリックス 5%"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

}  // namespace
}  // namespace solver
