/*
 * Drives the point, line, incidence, rotation and polygon tools through mouse events on a real
 * widget and checks what they leave in the document, the tool state and the back buffer. A test
 * enters a tool by dispatching its command, then clicks, drags or right-clicks. Questions to the
 * user are answered by a scripted prompt, so an expectation has to be queued before the click that
 * raises the question. Painting is checked by comparing back buffers taken before and after a
 * step.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "app/core/view.h"
#include "app/core/view_tool_families.h"
#include "app/core/view_result_layers.h"
#include "app/qt/view_widget.h"
#include "model/geometry/polyline.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/qt/tool_widget_mouse.h"
#include "tests/fixture_writes.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

// The tool families on the real view widget: scale 3 pixels per metre,
// client point (300, 200) showing world (0, 0).
class ToolsWindow : public ::testing::Test {
 protected:
  // The members are built in declaration order before this body runs: the application comes before
  // the widget, and mouse_, the last one, has already shown the widget and set scale and scroll
  // position. The tool families are added afterwards and must be in place before a test dispatches
  // a command.
  ToolsWindow() : doc_(&prompt_), view_(doc_, prompt_) {
    doc_.OnNewDocument();
    doc_.m_Inf.m_nMouseTol = 5;
    equip_tool_families(view_, kPointAndResultFamilies, {.dialogs = dialogs_});
    equip_tool_families(view_, kLineFamilies, {.dialogs = dialogs_});
  }
  // An expected question that was never asked fails the test here, even if the test body passed.
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  void press(QPointF at, Qt::MouseButton button = Qt::LeftButton) { mouse_.press(at, button); }
  void release(QPointF at, Qt::MouseButton button = Qt::LeftButton) { mouse_.release(at, button); }
  void move(QPointF at, Qt::MouseButtons held = Qt::LeftButton) { mouse_.move(at, held); }
  void double_click(QPointF at) { mouse_.double_click(at); }
  // A polygon vertex: the cursor moves there and clicks.
  void vertex(QPointF at) {
    move(at, Qt::NoButton);
    press(at);
    release(at);
  }
  // The point (10, 10) is world (-96.7, 63.3), well away from the elements the tests place, so
  // only the button matters.
  void right_click() {
    press({10, 10}, Qt::RightButton);
    release({10, 10}, Qt::RightButton);
  }

  QApplication& app_ = qt_test_app();
  platform::ScriptedPrompt prompt_;
  platform::ScriptedDialogs dialogs_;
  CVORN_WINDoc doc_;
  CVORN_WINView view_;
  ViewWidget widget_{view_};
  ToolWidgetMouse mouse_{widget_, view_};
};

// Client (330, 170) is world (10, 10) and (360, 140) is world (20, 20). Two double clicks must
// give exactly two points, although each one consists of two presses.
TEST_F(ToolsWindow, PointsAreAddedByDoubleClicksAndDeletedByARectangle) {
  view_.commands().dispatch(ID_TEN_TUIKA);
  double_click({330, 170});
  double_click({360, 140});
  ASSERT_EQ(doc_.m_Sokuten.CountInUse(), 2);
  EXPECT_DOUBLE_EQ(doc_.m_Sokuten.GetZokusei(0).GetPoint().x, 10.0);
  EXPECT_DOUBLE_EQ(doc_.m_Sokuten.GetZokusei(1).GetPoint().y, 20.0);
  EXPECT_TRUE(doc_.IsModified());

  view_.commands().dispatch(ID_TEN_SAKUJYO);
  // The drag spans world (6.7, 3.3) to (26.7, 26.7) and so encloses both points.
  press({320, 190});
  move({340, 170});
  move({380, 120});
  release({380, 120});
  EXPECT_EQ(view_.tool_state.m_nSelTen.size(), 2u);
  // Queued first because the question is asked and answered while the right button event is being
  // handled.
  prompt_.expect("要素削除", "選択した要素を削除します。", platform::Answer::Yes, platform::Buttons::YesNo);
  press({10, 10}, Qt::RightButton);
  release({10, 10}, Qt::RightButton);
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 0);
  EXPECT_EQ(view_.tool_state.m_nToolMode, 5);
}

// The first click fixes the pivot at world (10, 10), where the point lies, and moves the tool from
// mode 30 to 31; the second click gives the direction and returns it to 30.
TEST_F(ToolsWindow, TheScreenTurnsAboutThePivot) {
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_Sokuten.AddSokuten(10, 10, 0, 0, ""); });
  view_.commands().dispatch(ID_HJ_KAITEN);
  press({330, 170});
  release({330, 170});
  ASSERT_EQ(view_.tool_state.m_nToolMode, 31);
  // Both moves and the closing click lie straight above the pivot, at client x 330. That direction
  // is 90 degrees, which the view holds as -270.
  move({330, 120}, Qt::NoButton);
  move({330, 100}, Qt::NoButton);
  press({330, 100});
  release({330, 100});
  double angle = 0.0;
  view_.m_Gamen.GetAngle(angle);
  EXPECT_DOUBLE_EQ(angle, -270.0);
  EXPECT_EQ(view_.tool_state.m_nToolMode, 30);
  double x = 10, y = 10;
  view_.m_Gamen.Cnv_K_to_G(x, y);
  // The conversion yields scroll-space coordinates, so the bar value is taken off to get client
  // ones. The pivot must still lie under the pixel that was clicked, (330, 170).
  EXPECT_NEAR(x - widget_.horizontalScrollBar()->value(), 330.0, 1e-9);
  EXPECT_NEAR(y - widget_.verticalScrollBar()->value(), 170.0, 1e-9);
}

// Three clicks at world (10, 10), (20, 20) and (20, 10) make two lines, since the end of the first
// is the start of the second.
TEST_F(ToolsWindow, LinesAreDrawnChainedWithOneRubberLine) {
  view_.commands().dispatch(ID_SEN_TUIKA);
  press({330, 170});
  release({330, 170});
  ASSERT_EQ(view_.tool_state.m_nToolMode, 201);
  move({340, 160}, Qt::NoButton);
  move({350, 150}, Qt::NoButton);
  EXPECT_TRUE(view_.tool_state.rubber_set());
  // The rubber line's end is kept in scroll space: 15000 - 300 + 350 = 15050 for client x 350.
  EXPECT_EQ(view_.tool_state.m_dRubberX, 15000 - 300 + 350);
  press({360, 140});
  release({360, 140});
  press({360, 170});
  release({360, 170});
  EXPECT_EQ(doc_.m_Line.CountInUse(), 2);
  // Point number 1 is the end of the first line, so the chain shares that point instead of adding
  // another at the same place.
  EXPECT_EQ(doc_.m_Line.GetZokusei(1).GetPnoSt(), 1);
  EXPECT_DOUBLE_EQ(doc_.m_Line.GetZokusei(1).GetPointEd().x, 20.0);
  EXPECT_FALSE(view_.tool_state.rubber_set());
  // The right click ends the chain but not the tool: mode 201 falls back to 200, which waits for a
  // first point.
  press({10, 10}, Qt::RightButton);
  release({10, 10}, Qt::RightButton);
  EXPECT_EQ(view_.tool_state.m_nToolMode, 200);
}

TEST_F(ToolsWindow, IncidenceMarksAreAddedMovedAndDeletedByClicks) {
  view_.commands().dispatch(ID_NYUSYA_SETTEI);
  for (const QPointF at : {QPointF(330, 170), QPointF(360, 140)}) {
    press(at);
    release(at);
  }
  ASSERT_EQ(doc_.m_Inf.m_nIncidentCount, 2);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_ptIncident[1].x, 20.0);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_ptIncident[1].y, 20.0);

  view_.commands().dispatch(ID_NYUSYA_IDOU);
  // One pixel off the mark at (360, 140) in both directions: the pick works within a tolerance and
  // takes index 1.
  press({361, 141});
  release({361, 141});
  EXPECT_EQ(view_.tool_state.m_nPickNyusya, 1);
  press({300, 200});
  release({300, 200});
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_ptIncident[1].x, 0.0);
  // After the drop, a right click leaves no mark picked, which is index -1.
  press({10, 10}, Qt::RightButton);
  release({10, 10}, Qt::RightButton);
  EXPECT_EQ(view_.tool_state.m_nPickNyusya, -1);

  view_.commands().dispatch(ID_NYUSYA_SYOUKYO);
  press({331, 171});
  release({331, 171});
  EXPECT_EQ(doc_.m_Inf.m_nIncidentCount, 1);
  // Deleting mark 0 closes the gap: the mark that was moved to world (0, 0) is now at index 0.
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_ptIncident[0].x, 0.0);
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(ToolsWindow, FreePointsInsideAPolygonGoAndTheBandLeavesNothingBehind) {
  bind_view_result_layers(view_, prompt_);
  fixture_write(doc_, [](CVORN_WINDoc& doc) {
    for (const CPointD p : {CPointD(0, 0), CPointD(10, 0), CPointD(0, 10), CPointD(10, 10), CPointD(50, 50)})
      doc.m_Sokuten.AddSokuten(p.x, p.y, 0, 0, "");
    // The last two arguments are the line's point numbers, 3 and 4, which tie (10, 10) and (50,
    // 50) to it.
    doc.m_Line.Add_Line(10, 10, 50, 50, 0, 0, 0, 0.0, 0.0, 0, 3, 4);
  });
  view_.commands().dispatch(ID_TEN_TK_SAKUJYO);
  ASSERT_EQ(view_.tool_state.m_nToolMode, 49);
  // A deep copy, so that later painting cannot change the picture it is compared with.
  const QImage before = widget_.back_buffer().copy();
  // World (-5, -5), (25, -5), (25, 25), then (10, -10), whose side would
  // cross the first side, then (-5, 25).
  for (const QPointF at : {QPointF(285, 215), QPointF(375, 215), QPointF(375, 125), QPointF(330, 230)}) vertex(at);
  ASSERT_NE(view_.tool_state.m_pDelPoly, nullptr);
  EXPECT_EQ(view_.tool_state.m_pDelPoly->GetCount(), 3) << "the crossing click is ignored";
  move({300, 140}, Qt::NoButton);
  // The repaint falls between a move and the next click, while a band is on the screen; the band
  // must still be erased correctly afterwards.
  widget_.redraw();
  vertex({285, 125});
  move({290, 150}, Qt::NoButton);
  EXPECT_NE(widget_.back_buffer(), before) << "the polygon and its band show";
  prompt_.expect("削除", "選択したﾃﾞｰﾀを削除します。", platform::Answer::Yes, platform::Buttons::YesNo);
  right_click();
  // Points 0, 1 and 2 are inside and free, so they go. Point 3 is inside but belongs to the line,
  // and point 4 is outside.
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 2) << "the point with its line and the one outside stay";
  EXPECT_TRUE(doc_.m_Sokuten.InUse(3));
  EXPECT_EQ(view_.tool_state.m_nToolMode, 49);

  // A polygon of two vertices, repainted in between, is dropped by the
  // right click and leaves the screen as it was.
  const QImage empty = widget_.back_buffer().copy();
  vertex({100, 100});
  move({150, 110}, Qt::NoButton);
  widget_.redraw();
  vertex({160, 120});
  move({170, 180}, Qt::NoButton);
  right_click();
  EXPECT_EQ(view_.tool_state.m_pDelPoly, nullptr);
  EXPECT_EQ(widget_.back_buffer(), empty);
}

TEST_F(ToolsWindow, AZoomInTheMiddleOfAPolygonKeepsItAndItsBandStaysInStep) {
  bind_view_result_layers(view_, prompt_);
  view_.commands().dispatch(ID_TEN_TK_SAKUJYO);
  for (const QPointF at : {QPointF(100, 100), QPointF(160, 100)}) vertex(at);
  // The zoom interrupts the polygon tool. Its click and the right click must go to the zoom: a
  // right click reaching the polygon tool would drop a polygon of two vertices, as the test above
  // shows.
  view_.OnHjKakudai();
  press({300, 200});
  release({300, 200});
  right_click();
  ASSERT_EQ(view_.tool_state.m_nToolMode, 49);
  ASSERT_NE(view_.tool_state.m_pDelPoly, nullptr);
  EXPECT_EQ(view_.tool_state.m_pDelPoly->GetCount(), 2);
  vertex({200, 180});
  move({250, 250}, Qt::NoButton);
  // It encloses no point: closed and dropped without a question or a
  // repaint, its band erased stroke by stroke.
  right_click();
  EXPECT_EQ(view_.tool_state.m_pDelPoly, nullptr);
  // The picture left by erasing is kept first, then compared with a full repaint; a stroke left
  // over would show as a difference.
  const QImage after = widget_.back_buffer().copy();
  widget_.redraw();
  EXPECT_EQ(widget_.back_buffer(), after) << "nothing of the polygon is left on the screen";
}

}  // namespace
