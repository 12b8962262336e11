/*
 * Checks the tool that turns the view about a point of the plan. The first click picks the pivot
 * and leads to mode 31; the second gives the direction, turns the view and returns to mode 30.
 * Fixed tests cover the pivot's pixel, the question asked when results would be lost, and the
 * right button. A table then plays further event sequences and compares the mode, pivot, angle and
 * XOR strokes left behind.
 */
#include <gtest/gtest.h>

#include "tests/editing/tools/tool_view_fixture.h"
#include "tests/fixture_writes.h"

namespace {

using platform::Answer;

// Two points stand in the plan, (10, 10) as the pivot and (-20, 5) as another that a wrong pick
// could return.
class RotationTool : public ToolView {
 protected:
  RotationTool() {
    pivot_ = point(10, 10);
    point(-20, 5);
  }
  double angle() const {
    double a = 0.0;
    view_.m_Gamen.GetAngle(a);
    return a;
  }
  // The pivot's pixel in client coordinates.
  platform::Point pivot_pixel() const {
    // disp_xy gives a pixel of the scrolled page, so the scroll position is taken off to get
    // client coordinates.
    int x = 0, y = 0;
    const CPointD p = at(pivot_);
    view_.m_Gamen.disp_xy(p.x, p.y, x, y);
    const platform::Point s = window_.scroll_position();
    return {x - s.x, y - s.y};
  }
  void pick_pivot() {
    command(ID_HJ_KAITEN);
    // The pivot (10, 10) lies at client (430, 270); the click is 2 pixels off both ways, within
    // the mouse tolerance of 5.
    click({432, 268});
    ASSERT_EQ(tools().m_nToolMode, 31);
    ASSERT_EQ(tools().m_nPickPt[0], pivot_);
  }
  int pivot_ = -1;
};

TEST_F(RotationTool, ADirectionStraightAboveThePivotTurnsAQuarterAndThePivotKeepsItsPixel) {
  const platform::Point before = pivot_pixel();
  pick_pivot();
  view_.OnMouseMove(before.x, before.y - 50);
  view_.OnMouseMove(before.x, before.y - 80);
  EXPECT_EQ(xor_strokes(), 1u);  // the rubber line, drawn once and moved
  click({before.x, before.y - 80});
  // The direction counts counter-clockwise from the right, less a full turn: straight up is 90 -
  // 360 = -270, down is 270 - 360 = -90, and right stays 0.
  EXPECT_DOUBLE_EQ(angle(), -270.0);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_dScreenAngle, -270.0);
  EXPECT_EQ(pivot_pixel(), before);
  EXPECT_EQ(tools().m_nToolMode, 30);
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(RotationTool, AClickOnThePivotsOwnPixelIsIgnored) {
  pick_pivot();
  // A direction needs two different pixels, so the tool goes on waiting in mode 31.
  click(pivot_pixel());
  EXPECT_EQ(tools().m_nToolMode, 31);
  EXPECT_DOUBLE_EQ(angle(), 0.0);
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(RotationTool, WithResultsNoKeepsTheAngleAndTheResults) {
  // A count of mesh values is enough for the document to hold results, which makes the turn ask
  // first.
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_DigitalMap.SetalCount(3); });
  pick_pivot();
  prompt_.expect("Kestrow", "画面を回転すると計算結果は破棄されます。回転しますか？", Answer::No,
                 platform::Buttons::YesNo);
  click({pivot_pixel().x, pivot_pixel().y - 80});
  EXPECT_DOUBLE_EQ(angle(), 0.0);
  EXPECT_EQ(doc_.m_DigitalMap.GetalCount(), 3);
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(tools().m_nToolMode, 30);

  // The refusal ended in mode 30, so the pivot has to be picked again; the view has not turned and
  // the same pixel finds it.
  click({432, 268});
  prompt_.expect("Kestrow", "画面を回転すると計算結果は破棄されます。回転しますか？", Answer::Yes,
                 platform::Buttons::YesNo);
  // Down and to the right at equal distances is 315 degrees, stored as 315 - 360 = -45.
  click({pivot_pixel().x + 80, pivot_pixel().y + 80});
  EXPECT_DOUBLE_EQ(angle(), -45.0);
  EXPECT_EQ(doc_.m_DigitalMap.GetalCount(), 0);
}

TEST_F(RotationTool, TheRightButtonLeavesTheTool) {
  pick_pivot();
  right();
  EXPECT_EQ(tools().m_nToolMode, 0);
  EXPECT_EQ(tools().m_nPickPt[0], -1);
}

}  // namespace

namespace {

// One row: what the user does after "回転", and the mode, pivot, stored
// angle and XOR strokes afterwards.
struct TurnRow {
  const char* name;
  std::function<void(RotationTool&)> events;
  int mode;
  // The pivot is the first point added and so has number 0; -1 means nothing is picked.
  int pivot;  // pair point 0
  double angle;
  std::size_t xor_strokes;
};

// Opens the protected click, right and pivot pixel to the table's lambdas, which are no members.
// They receive a RotationTool and cast it down, which holds because the rows run in this fixture.
class RotationRows : public RotationTool, public ::testing::WithParamInterface<int> {
 public:
  using RotationTool::click;
  using RotationTool::right;
  void move_to(platform::Point p) { view_.OnMouseMove(p.x, p.y); }
  platform::Point pivot_at() const { return pivot_pixel(); }
};

const TurnRow kTurnRows[] = {
    {"pivot_pick", [](RotationTool& t) { static_cast<RotationRows&>(t).click({432, 268}); }, 31, 0, 0.0, 0},
    {"rubber_line_follows", [](RotationTool& t) {
       auto& r = static_cast<RotationRows&>(t);
       r.click({432, 268});
       r.move_to({500, 200});
       r.move_to({520, 180});
       r.move_to({540, 160});
     }, 31, 0, 0.0, 1},
    {"direction_right_turns_nothing", [](RotationTool& t) {
       auto& r = static_cast<RotationRows&>(t);
       r.click({432, 268});
       // To the right is direction 0, so the turn changes no angle but still ends the step.
       r.click({r.pivot_at().x + 60, r.pivot_at().y});
     }, 30, 0, 0.0, 0},
    {"direction_below", [](RotationTool& t) {
       auto& r = static_cast<RotationRows&>(t);
       r.click({432, 268});
       r.click({r.pivot_at().x, r.pivot_at().y + 60});
     }, 30, 0, -90.0, 0},
    {"direction_on_the_pivot_waits", [](RotationTool& t) {
       auto& r = static_cast<RotationRows&>(t);
       r.click({432, 268});
       r.click(r.pivot_at());
     }, 31, 0, 0.0, 0},
    {"right_leaves", [](RotationTool& t) {
       auto& r = static_cast<RotationRows&>(t);
       r.click({432, 268});
       r.right();
     }, 0, -1, 0.0, 0},
};

TEST_P(RotationRows, EventsLeaveTheModePivotAndAngle) {
  const TurnRow& row = kTurnRows[GetParam()];
  command(ID_HJ_KAITEN);
  row.events(*this);
  EXPECT_EQ(tools().m_nToolMode, row.mode);
  EXPECT_EQ(tools().m_nPickPt[0], row.pivot);
  double a = 0.0;
  view_.m_Gamen.GetAngle(a);
  EXPECT_DOUBLE_EQ(a, row.angle);
  EXPECT_EQ(xor_strokes(), row.xor_strokes);
}

// The parameter is the row's index, so a row added to the table runs without a change here.
INSTANTIATE_TEST_SUITE_P(Rows, RotationRows, ::testing::Range(0, static_cast<int>(std::size(kTurnRows))),
                         [](const ::testing::TestParamInfo<int>& info) { return kTurnRows[info.param].name; });

}  // namespace
