// Printing through the plot file: the view's printing entry points with
// the plot writer, the display list and the replay bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/core/view.h"
#include "app/core/view_printing.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/counting_wait_cursor.h"
#include "platform/headless/recording_context.h"
#include "platform/headless/recording_view_window.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/core/test_folder.h"
#include "tests/app/core/sample_plan.h"

namespace {

// An A3 printer page at 300 dpi.
constexpr platform::DeviceCaps kPrinter{4960, 3508, 420, 297, 300, 300, 256, false};

class PrintingWiring : public ::testing::Test {
 protected:
  PrintingWiring() {
    build_sample_harbour(doc_);
    // The start folder is asked when printing starts, not when bound.
    bind_view_printing(view_, prompt_, [this] { return start_; }, [] { return std::string("Kestrow 1.0"); });
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  // The page as the printer's paint handler draws it; the number of calls.
  std::size_t PrintPage() {
    platform::RecordingContext page(kPrinter);
    view_.OnPrint(page);
    return page.calls().size();
  }

  std::filesystem::path start_ = fresh_test_folder();
  platform::ScriptedPrompt prompt_;
  CVORN_WINDoc doc_{&prompt_};
  CVORN_WINView view_{doc_, prompt_};
};

TEST_F(PrintingWiring, ThePlotFileIsWrittenThenReplayedOnThePageAndFreedAtTheEnd) {
  int dialogs = 0;
  ASSERT_TRUE(view_.OnPreparePrinting([&] { return ++dialogs > 0; }));
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(std::filesystem::exists(start_ / "pdata.plt"));
  platform::RecordingContext page(kPrinter);
  view_.OnPrint(page);
  EXPECT_FALSE(page.calls_of(platform::DrawCall::Kind::Line).empty()) << "the frame and the plan";
  EXPECT_DOUBLE_EQ(view_.m_dPxPerMmX, 300 / 25.4);
  view_.OnEndPrinting();
  EXPECT_EQ(PrintPage(), 0u) << "no display list after the end of printing";
}

TEST_F(PrintingWiring, ThePlotIsPreparedUnderTheWaitCursorAndThePrintDialogWithout) {
  platform::CountingWaitCursor cursor;
  bind_view_printing(
      view_, prompt_, [this] { return start_; }, [] { return std::string("Kestrow 1.0"); }, &cursor);
  bool dialog_under_wait_cursor = true;
  ASSERT_TRUE(view_.OnPreparePrinting([&] {
    dialog_under_wait_cursor = cursor.showing();
    return true;
  }));
  EXPECT_EQ(cursor.times_shown(), 1);
  EXPECT_FALSE(dialog_under_wait_cursor);
  view_.OnEndPrinting();
}

// The plot writer keeps the number of line types in its legend, by which
// the screen's frame mark draws its legend box: when the number changes the
// views are repainted (a box drawn at the old number would stay on the
// screen when the next XOR drawing erases one at the new number); the same
// number again repaints nothing.
TEST_F(PrintingWiring, ANewLegendCountRepaintsTheViewsOfTheDocument) {
  platform::RecordingViewWindow window;
  view_.set_window(&window);
  doc_.m_Inf.m_nLegendCount = 0;
  for (const int repaints : {1, 1}) {
    ASSERT_TRUE(view_.OnPreparePrinting([] { return true; }));
    view_.OnEndPrinting();
    EXPECT_GT(doc_.m_Inf.m_nLegendCount, 0);
    EXPECT_EQ(window.redraws, repaints);
  }
  view_.set_window(nullptr);
}

TEST_F(PrintingWiring, ACancelledPrintDialogLeavesNoDisplayList) {
  EXPECT_FALSE(view_.OnPreparePrinting([] { return false; }));
  EXPECT_EQ(PrintPage(), 0u);
}

TEST_F(PrintingWiring, ARefusedPlotPrintsNothingAndShowsNoPrintDialog) {
  doc_.m_Inf.m_nFrameWidth = 0;
  prompt_.expect("PDATA", "図枠の幅または高さが1mm未満のため、作図データを作成できません。", platform::Answer::Ok);
  int dialogs = 0;
  EXPECT_FALSE(view_.OnPreparePrinting([&] { return ++dialogs > 0; }));
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(PrintPage(), 0u);
}

}  // namespace
