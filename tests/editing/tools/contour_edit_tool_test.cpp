// Contour edits by the mouse on the harbour's results: a contour through a
// clicked point (32811), runs of contour segments marked and hidden
// (32813), and the height check (32853) colouring the contours of its
// chosen value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/view_result_layers.h"
#include "computation/results/contour_check_dialog_model.h"
#include "platform/dialog_model.h"
#include "platform/headless/recording_context.h"
#include "tests/editing/tools/harbour_view.h"
#include "tests/fixture_writes.h"

namespace {

// --- 32811: a contour through a clicked point ----------------------------

struct InsertCase {
  std::string name;
  // Hides the line that is already there before the tool starts. The click at x = 5.0 gives 0.2 *
  // 5.0 = 1.00, that same level, so the row expects one line and no hidden vertex afterwards.
  bool hideLevelOne = false;  // every vertex of level 1.00 hidden first
  std::vector<ToolEvent> events;
  // The mode after the events: 105 after left clicks, whether or not they added a line, and 0
  // after the right button.
  int mode = 0;
  double level = 0.0;  // the level looked at afterwards
  int lines = 0;       // its lines
  int hidden = 0;      // hidden vertices of all lines
  bool modified = false;
};

class ContourInsert : public HarbourView, public ::testing::WithParamInterface<InsertCase> {
 protected:
  void hide_level_one() {
    FixtureWrites writes(doc(), &view_);
    CContGroup& group = doc().m_ContGroup[0];
    for (int i = 0; i < group.GetmyCount(); ++i) {
      // The levels are doubles, so they are matched within 1e-9 instead of by equality; lines of
      // other levels keep their visibility.
      if (std::fabs(group.PGetZ(i) - 1.0) > 1e-9) continue;
      for (int j = 0; j < group.PGetCount(i); ++j) {
        // The vertex is changed in a local object, so it has to be set back into the group to take
        // effect.
        CContPoint p = group.PGetContPoint(i, j);
        p.m_nVisible = 0;
        group.PSetContPoint(i, j, p);
      }
    }
  }
};

// The hiding comes before the command, so the tool meets the hidden line from its first event.
// Rows that expect no new contour still look at level 1.23 and count 0 lines there. A click at x =
// 6.17 gives 1.234, rounded to 1.23, at any y, which is why the second click at y = 7.6 must leave
// the count at 1.
TEST_P(ContourInsert, Case) {
  const InsertCase& c = GetParam();
  if (c.hideLevelOne) hide_level_one();
  command(ID_KONTA_MAUSU);
  ASSERT_EQ(tools().m_nToolMode, kModeContourAdd);
  play(c.events);
  EXPECT_EQ(tools().m_nToolMode, c.mode);
  EXPECT_EQ(lines_of_level(c.level), c.lines);
  EXPECT_EQ(hidden(), c.hidden);
  EXPECT_EQ(doc().IsModified(), c.modified);
  if (c.modified) {
    EXPECT_GT(window_.redraws, 0) << "repainted after a change";
  }
}

// Kd = 0.2 x: the plane gives 1.234 at x = 6.17.
INSTANTIATE_TEST_SUITE_P(
    Contour, ContourInsert,
    ::testing::Values(
        InsertCase{"ThePlaneOfTheTriangleGivesTheLevelRoundedToTwoDecimals", false, {click_at(6.17, 4.3)}, 105, 1.23, 1, 0,
                   true},
        InsertCase{"AClickOnTheSameLevelAgainAddsNoSecondLine", false, {click_at(6.17, 4.3), click_at(6.17, 7.6)}, 105, 1.23, 1,
                   0, true},
        InsertCase{"AnExistingLevelIsShownAgainInsteadOfTracedTwice", true, {click_at(5.0, 4.3)}, 105, 1.0, 1, 0, true},
        InsertCase{"AClickBeyondThePickToleranceOfEveryEdgeChangesNothing", false, {click_at(30.0, 30.0)}, 105, 1.23, 0, 0,
                   false},
        InsertCase{"BesideAnOuterEdgeNoTriangleLiesOnTheClicksSide", false, {click_at(6.17, -0.3)}, 105, 1.23, 0, 0,
                   false},
        InsertCase{"TheRightButtonEndsTheMode", false, {right_click()}, 0, 1.23, 0, 0, false}),
    [](const ::testing::TestParamInfo<InsertCase>& info) { return info.param.name; });

// --- 32813: runs of contour segments marked and hidden --------------------

struct RunCase {
  std::string name;
  std::vector<ToolEvent> events;
  // Used only when asked is true; the other rows pass {} and script no answer.
  platform::Answer answer = platform::Answer::Yes;  // to the question, when asked
  bool asked = false;
  int mode = 0;
  // Marked and hidden vertices are counted over all contours and compared with the length of the
  // run or with 0, so a stray vertex on another contour fails the row too.
  bool runMarked = false;
  bool runHidden = false;
  bool modified = false;
};

class ContourRunDelete : public HarbourView, public ::testing::WithParamInterface<RunCase> {
 protected:
  // The run of level 0.5 (x = 2.5): every vertex but the last one.
  int run() {
    for (int i = 0; i < contours().GetmyCount(); ++i)
      if (std::fabs(contours().PGetZ(i) - 0.5) < 1e-9) return contours().PGetCount(i) - 1;
    // No line of level 0.5 gives -1, which the test's check for more than 1 turns into a stop
    // before any click.
    return -1;
  }
};

TEST_P(ContourRunDelete, Case) {
  const RunCase& c = GetParam();
  command(ID_KONTA_SAKUJYO);
  ASSERT_EQ(tools().m_nToolMode, kModeContourRunDelete);
  ASSERT_GT(run(), 1);
  // The answer has to be scripted before the events are played, because the question comes up
  // during the right click.
  if (c.asked) prompt_.expect("要素削除", "選択線分を削除します。", c.answer, platform::Buttons::YesNo);
  play(c.events);
  EXPECT_EQ(tools().m_nToolMode, c.mode);
  EXPECT_EQ(tools().m_nPrevMode, 0);
  EXPECT_EQ(marked(), c.runMarked ? run() : 0);
  // The run is counted anew after the events. Had the line vanished instead of being hidden, run()
  // would give -1, which the hidden count cannot equal.
  EXPECT_EQ(hidden(), c.runHidden ? run() : 0);
  EXPECT_EQ(doc().IsModified(), c.modified);
}

// Level 0.5 lies at x = 0.5 / 0.2 = 2.5. The clicks at (2.55, 3.5) and (2.45, 8.2) fall on either
// side of it and at different heights, yet meet the same run, so the second takes back the marks
// of the first.
INSTANTIATE_TEST_SUITE_P(
    Contour, ContourRunDelete,
    ::testing::Values(
        RunCase{"AClickMarksTheRunOfTheNearestSegment", {click_at(2.55, 3.5)}, {}, false, 107, true, false, false},
        RunCase{"ASecondClickOnTheRunUnmarksIt", {click_at(2.55, 3.5), click_at(2.45, 8.2)}, {}, false, 107, false, false,
                false},
        RunCase{"AClickFarFromEveryContourMarksNothing", {click_at(20.0, 3.5)}, {}, false, 107, false, false, false},
        RunCase{"YesHidesTheMarkedRun", {click_at(2.55, 3.5), right_click()}, platform::Answer::Yes, true, 0, false, true,
                true},
        RunCase{"NoClearsTheMarks", {click_at(2.55, 3.5), right_click()}, platform::Answer::No, true, 0, false, false, false},
        RunCase{"WithoutMarksTheRightButtonEndsTheModeWithoutAQuestion", {right_click()}, {}, false, 0, false, false, false}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST_F(HarbourView, AMarkedRunIsRedrawnAtOnceInTheMarkColour) {
  command(ID_KONTA_SAKUJYO);
  play(click_at(2.55, 3.5));
  const std::vector<platform::DrawCall> lines = window_.screen.segments();
  // Without this check the loop below would pass on a screen where nothing was drawn.
  ASSERT_FALSE(lines.empty());
  for (const platform::DrawCall& line : lines) EXPECT_EQ(line.pen.colour, (platform::Rgb{255, 255, 0}));
}

// --- 32853: the height check ----------------------------------------------

struct CheckCase {
  std::string name;
  int dispFlag = 3;
  // Selected one after the other, so the last one decides: {1, 0} goes to 0.50 and back to 0.00,
  // and the marks must end at x = 0.
  std::vector<int> choices;  // the values chosen in the dialog, by place
  bool opened = true;
  // The chosen value divided by 0.2: place 1 is 0.50, which lies at x = 2.5. It plays no part when
  // no dialog opens, as there are no segments to compare.
  double markedX = 0.0;  // where the contours in the mark colour lie (m)
};

class HeightCheck : public HarbourView, public ::testing::WithParamInterface<CheckCase> {
 protected:
  // The x pixels of the contour segments that a repaint draws yellow.
  std::vector<int> yellow_segments() {
    platform::RecordingContext dc;
    // Shifts the drawing so that logical (15000, 15000) falls on pixel (400, 300).
    dc.set_viewport_origin({-(15000 - 400), -(15000 - 300)});
    view_.OnDraw(dc);
    std::vector<int> xs;
    for (const platform::DrawCall& line : dc.segments())
      if (line.pen.colour == platform::Rgb{255, 255, 0}) xs.push_back(line.points.front().x);
    return xs;
  }
};

// The command runs the contour_check handler while the dialog is up, so the mode and the yellow
// segments are taken inside the handler and compared after the command returns. The checks at the
// end then see the state after closing.
TEST_P(HeightCheck, Case) {
  const CheckCase& c = GetParam();
  fixture_write(doc(), [&c](CVORN_WINDoc& doc) { doc.m_Inf.m_nDispFlag = c.dispFlag; });
  bind_view_result_layers(view_, prompt_);
  // Stays -1 when the handler is not called, which is how a row tells that no dialog opened.
  int mode_while_up = -1;
  std::vector<int> shown;
  contour_check = [&](CContrCfm& dialog) {
    mode_while_up = tools().m_nToolMode;
    for (const int choice : c.choices) platform::DialogDriver(dialog).select(CContrCfm::kValues, choice);
    // Must come before the cancel, because closing clears the marks.
    shown = yellow_segments();
    platform::DialogDriver(dialog).cancel();
  };
  command(ID_KONTA_KAKUNIN);
  EXPECT_EQ(mode_while_up, c.opened ? kModeContourCheck : -1);
  EXPECT_EQ(shown.empty(), !c.opened);
  // One unit of tolerance allows for rounding to whole pixels.
  for (const int x : shown) EXPECT_NEAR(x, 15000 + c.markedX * kScale, 1);
  EXPECT_EQ(tools().m_nToolMode, 0);
  EXPECT_EQ(marked(), 0) << "closing clears the marks";
  EXPECT_TRUE(yellow_segments().empty());
  EXPECT_FALSE(doc().IsModified());
}

// The dialog lists 0.00, 0.50, 1.00, 1.50, 2.00; Kd = 0.2 x.
INSTANTIATE_TEST_SUITE_P(
    Contour, HeightCheck,
    ::testing::Values(CheckCase{"TheFirstValueIsMarkedAsTheDialogOpens", 3, {}, true, 0.0},
                      CheckCase{"TheContoursOfTheChosenValueAreMarked", 3, {1}, true, 2.5},
                      CheckCase{"AnotherChoiceMovesTheMarks", 3, {1, 0}, true, 0.0},
                      CheckCase{"WithTheContoursOffNoDialogOpens", 1, {}, false, 0.0}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// Enters the mode directly, without the command that brings up the dialog. Unlike in the two mouse
// modes above, the right button must not end this one.
TEST_F(HarbourView, TheMouseDoesNothingInTheHeightCheckMode) {
  view_.enter_tool_mode(kModeContourCheck);
  play({click_at(2.55, 3.5), right_click()});
  EXPECT_EQ(tools().m_nToolMode, kModeContourCheck);
  EXPECT_EQ(marked(), 0);
  EXPECT_FALSE(doc().IsModified());
}

}  // namespace
