// The solver progress box under the offscreen platform: every bar has its
// label, and the bars show their last values when the box closes.
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/qt/progress_box.h"
#include "platform/qt/progress_box_window.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

using platform::ProgressBox;

// The end message, told while the box is still up: what its bars show then.
class BarsAtTheEnd final : public platform::Prompt {
 public:
  explicit BarsAtTheEnd(QWidget& owner) : owner_(owner) {}
  platform::Answer ask(const std::string&, const std::string&, platform::Buttons, platform::Icon) override {
    // Searches the owner's children at the moment of the question. If the box were already gone,
    // shown would stay empty and the comparison in the test would fail.
    if (auto* box = owner_.findChild<ProgressBox*>())
      for (int bar = ProgressBox::kFirstBar; bar < ProgressBox::kFirstBar + ProgressBox::kBars; ++bar)
        shown.push_back(box->shown_percent(bar));
    return platform::Answer::Ok;
  }
  std::vector<int> shown;

 private:
  // Not owned; the widget must outlive this prompt.
  QWidget& owner_;
};

TEST(ProgressBox, EveryBarHasALabelBesideIt) {
  qt_test_app();
  ProgressBox box("計算中", "10", "1", "20", true);
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  ASSERT_NE(grid, nullptr);
  const auto bars = box.findChildren<QProgressBar*>();
  ASSERT_EQ(bars.size(), ProgressBox::kBars);
  for (QProgressBar* bar : bars) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(bar), &row, &column, &rows, &columns);
    bool labelled = false;
    for (QLabel* label : box.findChildren<QLabel*>()) {
      // Zero spans matter: a label that is not in the grid has no position to report, keeps these
      // values and so cannot match a row.
      int r = 0, c = 0, rs = 0, cs = 0;
      grid->getItemPosition(grid->indexOf(label), &r, &c, &rs, &cs);
      // A label may span several rows and serve several bars: one at row 2 with a span of 2 covers
      // bars in rows 2 and 3.
      labelled = labelled || (c == 0 && r <= row && row < r + rs && !label->text().isEmpty());
    }
    EXPECT_TRUE(labelled) << "bar in row " << row;
  }
}

TEST(ProgressBox, TheBarsShowTheirLastValuesBeforeTheBoxCloses) {
  qt_test_app();
  QWidget owner;
  BarsAtTheEnd prompt(owner);
  // The window gets the same owner as the prompt, since the prompt finds the box by looking among
  // that widget's children.
  platform::ProgressBoxWindow window(prompt, &owner);
  ASSERT_TRUE(window.open({"計算中", "10", "1", "20"}, true));
  for (int bar = ProgressBox::kFirstBar; bar < ProgressBox::kFirstBar + ProgressBox::kBars; ++bar)
    window.set_bar(bar, 100);
  window.close(std::string("計算が終了しました"), "end");
  // Parentheses make a vector of kBars elements, each 100; braces would make a list of two
  // numbers.
  EXPECT_EQ(prompt.shown, std::vector<int>(ProgressBox::kBars, 100));
}

// Counts the message boxes asked of it.
class CountingPrompt final : public platform::Prompt {
 public:
  platform::Answer ask(const std::string&, const std::string&, platform::Buttons, platform::Icon) override {
    ++asked;
    return platform::Answer::No;
  }
  // Atomic, because ask() may be reached from the computing thread as well.
  std::atomic<int> asked{0};
};

TEST(ProgressBox, AtTheProgramsEndTheBoxGoesAndTheComputationWaitsForNothing) {
  qt_test_app();
  CountingPrompt prompt;
  platform::ProgressBoxWindow window(prompt);
  ASSERT_TRUE(window.open({"計算中", "10", "1", "20"}, true));
  ASSERT_TRUE(window.box()->isVisible());
  // Called while the box is still open, so the calls below come from a computation that has not
  // yet heard of the end.
  window.end();
  EXPECT_FALSE(window.box()->isVisible());
  // From the computing thread, while this thread does not run its events.
  bool cancel = false, yes = false, opened = true;
  // The three flags start at the opposite of the expected values, so a call that leaves its result
  // unset cannot pass.
  std::thread computing([&] {
    cancel = window.set_bar(1004, 50);
    yes = window.confirm_cancel("処理を中断しますか？", "実行中断");
    window.show_error("Error", "Error");
    window.close(std::string("処理は正常終了しました."), "終了");
    opened = window.open({"計算中", "10", "1", "20"}, true);
  });
  // This thread blocks here and handles no events. If one of the calls above waited for it to show
  // or close something, the test would hang.
  computing.join();
  EXPECT_TRUE(cancel) << "the next step takes the cancel exit";
  EXPECT_TRUE(yes) << "without the question";
  EXPECT_FALSE(opened) << "and no new box opens";
  EXPECT_EQ(prompt.asked, 0) << "nothing is shown";
}

}  // namespace
