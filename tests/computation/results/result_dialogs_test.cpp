/*
 * Runs three dialog models of the results views without a window. A DialogDriver types, clicks and
 * selects as a user would, and a ScriptedPrompt answers the message boxes, so a message has to be
 * scripted before the call that raises it. The contour level dialog works on a list owned by the
 * test, the check dialog marks points of a line group through a writer callback, and the digital
 * map dialog leaves its result in its own members. Each test therefore acts first and then reads
 * fields, shared data or members back.
 */
#include <functional>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computation/results/contour_check_dialog_model.h"
#include "computation/results/contour_dialog_model.h"
#include "computation/results/digital_map_dialog_model.h"
#include "model/results/cont_group.h"
#include "model/results/digital_map.h"
#include "platform/headless/scripted_prompt.h"

namespace {

using platform::Answer;
using platform::DialogDriver;

// Opens the dialog on three levels with a positive pitch, so OK is accepted unless a test spoils
// the interval. TearDown fails a test whose scripted message was never shown.
class ContourDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog.m_dPitch = 0.1;
    dialog.Open();
  }
  void TearDown() override { EXPECT_TRUE(prompt.expect_all_used()) << prompt.report(); }

  const std::vector<std::string>& list() const { return dialog.field(CContrDlg::kLevels).items; }
  void register_level(const std::string& text) {
    drive.type(CContrDlg::kLevel, text);
    drive.click(CContrDlg::kRegister);
  }

  // Declaration order matters: the dialog is built from the prompt and the levels, and the driver
  // from the dialog, and C++ initialises members in this order.
  platform::ScriptedPrompt prompt;
  std::vector<double> view_levels{0.5, 1.0, 10.0};
  CContrDlg dialog{prompt, view_levels};
  DialogDriver drive{dialog};
};

TEST_F(ContourDialogTest, RegisteredLevelsKeepTheListInAscendingOrder) {
  EXPECT_EQ(list(), (std::vector<std::string>{"0.50", "1.00", "10.00"}));
  register_level("2.5");
  EXPECT_EQ(list(), (std::vector<std::string>{"0.50", "1.00", "2.50", "10.00"}));
  register_level("20");
  EXPECT_EQ(list().back(), "20.00");
}

// The list box keeps both entries; the repeat is gone in the levels that OK hands back, and so are
// the three cleared ones.
TEST_F(ContourDialogTest, LevelRegisteredTwiceIsShownTwiceAndStoredOnce) {
  drive.click(CContrDlg::kClearAll);
  register_level("1");
  register_level("1");
  EXPECT_EQ(list(), (std::vector<std::string>{"1.00", "1.00"}));
  ASSERT_TRUE(drive.ok());
  EXPECT_EQ(view_levels, (std::vector<double>{1.0}));
}

TEST_F(ContourDialogTest, DoubleClickDeletesAnEntry) {
  // Index 1 is "1.00". After it goes, index 0 is still "0.50", which the second deletion removes
  // through the driver instead of a direct call.
  dialog.DoubleClickLevel(1);
  EXPECT_EQ(list(), (std::vector<std::string>{"0.50", "10.00"}));
  drive.double_click(CContrDlg::kLevels, 0);
  EXPECT_EQ(list(), (std::vector<std::string>{"10.00"})) << "the renderer's double click reaches the list";
}

TEST_F(ContourDialogTest, TheRangeHeadingsAndTheColourBarPlace) {
  std::vector<std::string> labels;
  for (const platform::Field& f : dialog.fields())
    if (f.id == 0) labels.push_back(f.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"下限値", "上限値", "ダブルクリックで削除"}));
  EXPECT_EQ(dialog.field(CContrDlg::kColourBar).kind, platform::FieldKind::Picture);
}

TEST_F(ContourDialogTest, IntervalOfZeroIsRefusedAndTheViewListStays) {
  // Emptying the list first makes the last check meaningful: had the refused OK copied the
  // dialog's list, view_levels would have changed.
  drive.click(CContrDlg::kClearAll);
  drive.type(CContrDlg::kPitch, "0");
  prompt.expect("コンター指定", "ｺﾝﾀｰ間隔は正数を指定して下さい。", Answer::Ok);
  EXPECT_FALSE(drive.ok());
  EXPECT_EQ(view_levels, (std::vector<double>{0.5, 1.0, 10.0}));
}

// The double nearest to 1.005 lies slightly below it, so plain two-decimal formatting would give
// 1.00. The expected 1.01 requires rounding that allows for this, and OK stores the rounded value,
// not the typed one.
TEST_F(ContourDialogTest, FieldsAreRoundedToTwoDecimalsWhenLeft) {
  drive.type(CContrDlg::kDispMax, "1.005");
  EXPECT_EQ(drive.shown(CContrDlg::kDispMax), "1.01");
  ASSERT_TRUE(drive.ok());
  EXPECT_DOUBLE_EQ(dialog.m_dDispMax, 1.01);
}

// A group of one-segment lines at the given levels, all on show.
CContGroup group_of(const std::vector<double>& levels) {
  CContGroup group;
  // The maximum is set before any line is touched, each line gets its point count of 2 before its
  // points are made, and the number of lines in use comes last.
  group.SetmyMaxCount(static_cast<int>(levels.size()));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int line = static_cast<int>(i);
    group.PSetCount(line, 2);
    group.PNewMemPoint(line);
    group.PSetZ(line, levels[i]);
  }
  group.SetmyCount(static_cast<int>(levels.size()));
  return group;
}

// The marks written straight into the group (the command writes them in a
// commit of the document).
CContrCfm::MarkWriter writes_to(CContGroup& group) {
  // The group is captured by reference and marked at once, so it must outlive the dialog that
  // holds this writer.
  return [&group](const std::function<void(CContGroup&)>& mark) { mark(group); };
}

TEST(ContourCheckDialog, ListsTheDistinctValuesOnShowAndMarksTheChosenLines) {
  platform::ScriptedPrompt prompt;
  CContGroup group = group_of({0.3, 0.1, 0.30000001, 0.3});
  int redraws = 0;
  CContrCfm dialog(prompt, group, writes_to(group), [&] { ++redraws; });
  ASSERT_TRUE(dialog.Open());
  EXPECT_EQ(dialog.field(CContrCfm::kValues).items, (std::vector<std::string>{"0.10", "0.30"}));
  EXPECT_EQ(group.PGetContPoint(1, 0).m_nDelMark, 1) << "the first value is shown at once";
  DialogDriver(dialog).select(CContrCfm::kValues, 1);
  EXPECT_EQ(group.PGetContPoint(1, 0).m_nDelMark, 0);
  for (int line : {0, 2, 3}) EXPECT_EQ(group.PGetContPoint(line, 1).m_nDelMark, 1) << line;
  EXPECT_TRUE(DialogDriver(dialog).cancel());
  for (int line = 0; line < 4; ++line) EXPECT_EQ(group.PGetContPoint(line, 0).m_nDelMark, 0);
  EXPECT_EQ(redraws, 3);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

// 0.125 is listed as 0.13, which is 0.005 away from the line's real level and too far to match.
// Open still succeeds, but nothing is marked.
TEST(ContourCheckDialog, ValueListedRoundedButNotWithinItsLineIsReportedMissing) {
  platform::ScriptedPrompt prompt;
  CContGroup group = group_of({0.125});
  prompt.expect("コンター指定", "指定数値のｺﾝﾀｰは存在しません。", Answer::Ok);
  CContrCfm dialog(prompt, group, writes_to(group), [] {});
  ASSERT_TRUE(dialog.Open());
  EXPECT_EQ(dialog.field(CContrCfm::kValues).items, (std::vector<std::string>{"0.13"}));
  EXPECT_EQ(group.PGetContPoint(0, 0).m_nDelMark, 0);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST(ContourCheckDialog, WithoutLinesOnShowTheDialogEndsAtOnce) {
  platform::ScriptedPrompt prompt;
  CContGroup group = group_of({0.2});
  CContPoint hidden;
  hidden.m_nVisible = 0;
  // Replacing the first point is enough to take the line off show; its second point keeps the
  // default visibility.
  group.PSetContPoint(0, 0, hidden);
  CContrCfm dialog(prompt, group, writes_to(group), [] {});
  EXPECT_FALSE(dialog.Open());
}

struct IntervalCase {
  const char* interval;
  const char* refusal;  // null: accepted
};

class DigitalMapIntervals : public ::testing::TestWithParam<IntervalCase> {};

// Y is typed as 1.5, three pitches, in every case, so the outcome depends on X alone. Zero gets
// the message about positive numbers although it is a multiple of 0.5, so the sign is tested
// first.
TEST_P(DigitalMapIntervals, MustBePositiveWholeMultiplesOfThePitch) {
  platform::ScriptedPrompt prompt;
  CDGmapDlg dialog(prompt, DigitalMapBase{});
  dialog.m_dMeshPitch = 0.5;
  dialog.m_dIntervalX = dialog.m_dIntervalY = 0.5;
  dialog.Open();
  DialogDriver drive(dialog);
  drive.type(CDGmapDlg::kIntervalX, GetParam().interval);
  drive.type(CDGmapDlg::kIntervalY, "1.5");
  if (GetParam().refusal != nullptr) prompt.expect("間隔指定", GetParam().refusal, Answer::Ok);
  EXPECT_EQ(drive.ok(), GetParam().refusal == nullptr);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

// The fields keep one decimal, so the pitch is 0.5 here: 0.7 is no multiple
// of it and 0.2 counts as one pitch, which differs from it.
INSTANTIATE_TEST_SUITE_P(Pitch05, DigitalMapIntervals,
                         ::testing::Values(IntervalCase{"1.5", nullptr}, IntervalCase{"2", nullptr},
                                           IntervalCase{"0.7", "数値間隔はﾒｯｼｭﾋﾟｯﾁの整数倍で指定して下さい。"},
                                           IntervalCase{"0.2", "数値間隔はﾒｯｼｭﾋﾟｯﾁの整数倍で指定して下さい。"},
                                           IntervalCase{"0", "数値間隔は正数を指定して下さい。"}));

TEST(DigitalMapDialog, SurveyAxesReadTheBaseFieldsAsYThenX) {
  platform::ScriptedPrompt prompt;
  DigitalMapBase base{1, 1, CPointD(100.0, 200.0), 0.0, CPointD(0.0, 0.0), CPointD(50.0, 20.0)};
  CDGmapDlg dialog(prompt, base);
  dialog.m_dMeshPitch = 1.0;
  dialog.m_dIntervalX = dialog.m_dIntervalY = 2.0;
  dialog.Open();
  EXPECT_TRUE(dialog.field(CDGmapDlg::kBaseX).enabled);
  DialogDriver drive(dialog);
  // Base coordinates are stored relative to the point (100, 200): 210 - 200 gives y = 10 and 140 -
  // 100 gives x = 40, both inside the 50 by 20 area. Read in the other order, 210 would give x =
  // 110, outside it.
  drive.type(CDGmapDlg::kBaseX, "210");  // Y
  drive.type(CDGmapDlg::kBaseY, "140");  // X
  ASSERT_TRUE(drive.ok());
  ASSERT_TRUE(dialog.m_Base);
  EXPECT_DOUBLE_EQ(dialog.m_Base->x, 40.0);
  EXPECT_DOUBLE_EQ(dialog.m_Base->y, 10.0);
}

TEST(DigitalMapDialog, BasePointOutsideTheAreaIsRefusedAndNotStored) {
  platform::ScriptedPrompt prompt;
  DigitalMapBase base{1, 0, CPointD(0.0, 0.0), 0.0, CPointD(0.0, 0.0), CPointD(50.0, 20.0)};
  CDGmapDlg dialog(prompt, base);
  dialog.m_dMeshPitch = 1.0;
  dialog.m_dIntervalX = dialog.m_dIntervalY = 1.0;
  // Two thousandths past the right edge at 50 is enough for a refusal, so the bound is tested at
  // the field's three decimals.
  dialog.m_dBaseX = 50.002;
  dialog.Open();
  prompt.expect("基準指定", "基準座標は計算領域内で指定して下さい。", Answer::Ok);
  EXPECT_FALSE(DialogDriver(dialog).ok());
  EXPECT_FALSE(dialog.m_Base);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST(DigitalMapDialog, MouseModeLeavesTheBaseFieldsDisabled) {
  platform::ScriptedPrompt prompt;
  CDGmapDlg dialog(prompt, DigitalMapBase{});
  dialog.m_dMeshPitch = 2.0;
  dialog.Open();
  EXPECT_FALSE(dialog.field(CDGmapDlg::kBaseY).enabled);
  EXPECT_EQ(DialogDriver(dialog).shown(CDGmapDlg::kMeshPitch), "2.0");
  EXPECT_EQ(DialogDriver(dialog).shown(CDGmapDlg::kBaseX), "0.000");
}

}  // namespace
