// The result tools on the real view widget with real mouse events, on the
// harbour of the contour tests (Kd = 0.2 x over 10 m, contours every 0.5,
// no averaging area):
// scale 3 pixels per metre, client point (300, 200) showing world (0, 0).
#include <QApplication>
#include <utility>
#include <gtest/gtest.h>

#include "app/core/view.h"
#include "app/core/view_result_layers.h"
#include "app/core/view_tool_families.h"
#include "app/qt/view_widget.h"
#include "model/plan/incidence_marks.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/qt/tool_widget_mouse.h"
#include "tests/computation/contours/harbour_fixture.h"
#include "tests/platform/qt/qt_test_app.h"
#include "tests/fixture_writes.h"

namespace {

// The members depend on each other in the order declared: the view refers to the harbour's
// document, the widget to the view and the mouse to both. Reordering them would hand out
// references to objects not yet built.
class ResultToolsWindow : public ::testing::Test {
 protected:
  ResultToolsWindow() {
    EXPECT_TRUE(fixture_write(*h_.doc, [this](CVORN_WINDoc&) { return show_harbour_contours(h_, 2.0, 0.5); }));
    // Runs in the constructor body, when the view and the dialogs already exist.
    equip_tool_families(view_, kPointAndResultFamilies, {.dialogs = dialogs_});
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  // The vertices of the Kd contours with the given visible flag.
  int vertices(int visible) const {
    const CContGroup& group = h_.doc->m_ContGroup[0];
    int n = 0;
    for (int i = 0; i < group.GetmyCount(); ++i)
      for (int j = 0; j < group.PGetCount(i); ++j) n += group.PGetContPoint(i, j).m_nVisible == visible ? 1 : 0;
    return n;
  }

  // Comes first because a QApplication has to exist before a widget is made.
  QApplication& app_ = qt_test_app();
  Harbour h_ = make_harbour(HarbourSpec{11, 10.0, false, false, 0.2, 0.0});
  platform::ScriptedPrompt prompt_;
  platform::ScriptedDialogs dialogs_;
  CVORN_WINView view_{*h_.doc, prompt_};
  ViewWidget widget_{view_};
  ToolWidgetMouse mouse_{widget_, view_};
};

TEST_F(ResultToolsWindow, AContourRunIsMarkedByAClickAndHiddenByARightClickAndYes) {
  view_.commands().dispatch(ID_KONTA_SAKUJYO);
  ASSERT_EQ(view_.tool_state.m_nToolMode, kModeContourRunDelete);
  ASSERT_EQ(vertices(0), 0);
  // Kd reaches 0.5 at x = 0.5 / 0.2 = 2.5, so this click at 2.7 is 0.2 m or 0.6 pixels off that
  // contour, while the next one, 1.0, lies at x = 5.
  mouse_.click(ToolWidgetMouse::client_of(2.7, 5.0));
  prompt_.expect("要素削除", "選択線分を削除します。", platform::Answer::Yes, platform::Buttons::YesNo);
  // The right click ends the marking and brings up the question; the Yes then hides the vertices
  // by their flag.
  mouse_.click({10, 10}, Qt::RightButton);
  EXPECT_GT(vertices(0), 0) << "the run of level 0.50 hidden";
  EXPECT_EQ(view_.tool_state.m_nToolMode, 0);
  EXPECT_TRUE(h_.doc->IsModified());
}

TEST_F(ResultToolsWindow, AClickInsertsTheContourThroughItsPoint) {
  view_.commands().dispatch(ID_KONTA_MAUSU);
  const int before = h_.doc->m_ContGroup[0].GetmyCount();
  mouse_.click(ToolWidgetMouse::client_of(6.0, 5.0));
  EXPECT_EQ(h_.doc->m_ContGroup[0].GetmyCount(), before + 1);
  // The new contour takes the value under the click, 0.2 x 6.0 = 1.2, which lies between the
  // regular levels 1.0 and 1.5. It is appended, so its index is the old count.
  EXPECT_DOUBLE_EQ(h_.doc->m_ContGroup[0].PGetZ(before), 1.2);
}

TEST_F(ResultToolsWindow, AnAveragingAreaIsDrawnByClicksAndReleasedByAClickNearItsOutline) {
  view_.commands().dispatch(ID_HEIKIN_SETTEI);
  for (const auto& [x, y] : {std::pair{0.5, 0.5}, {3.5, 0.5}, {3.5, 3.5}, {0.5, 3.5}}) {
    mouse_.move(ToolWidgetMouse::client_of(x - 0.2, y + 0.2), Qt::NoButton);
    mouse_.click(ToolWidgetMouse::client_of(x, y));
  }
  // The right click completes the area from the four corners clicked.
  mouse_.click({10, 10}, Qt::RightButton);
  ASSERT_EQ(h_.doc->m_AveArea.GetmyCount(), 1);
  // Kd grows evenly with x, so the mean over the square from 0.5 to 3.5 is its value at the
  // middle: 0.2 x 2.0 = 0.4.
  EXPECT_DOUBLE_EQ(h_.doc->m_AveArea.GetAverage(0), 0.4);
  // The tool stays active after an area is finished, unlike the contour deletion, which returns to
  // mode 0.
  EXPECT_EQ(view_.tool_state.m_nToolMode, kModeAverageAdd);

  view_.commands().dispatch(ID_HEIKIN_KAIJYO);
  // The right edge is at x = 3.5, so this point is 0.3 m outside it, about one pixel at this
  // scale.
  mouse_.click(ToolWidgetMouse::client_of(3.8, 2.0));
  EXPECT_EQ(h_.doc->m_AveArea.GetmyCount(), 0);
  EXPECT_EQ(h_.doc->m_AveArea.GetCount(), 0);
  EXPECT_TRUE(h_.doc->IsModified());
}

// Over the colour map, texts that the tools erase by drawing them in black
// (an incident mark's label, a released area's value) leave nothing: after
// each click the screen image is the one a full repaint draws.
TEST_F(ResultToolsWindow, OverTheColourMapErasedTextsLeaveTheScreenAsARepaintDrawsIt) {
  bind_view_result_layers(view_, prompt_);
  fixture_write(*h_.doc, [](CVORN_WINDoc& doc) {
    doc.m_Inf.m_nColorMap = 1;
    add_incident_mark(doc.m_Inf, CPointD(5.0, 5.0));
  });
  // The document was changed behind the widget's back, so the buffer is drawn anew before the
  // first comparison.
  widget_.redraw();
  auto as_repainted = [this] {
    // The pixels are copied before redraw paints the buffer again. Each check thus also leaves a
    // full repaint behind, from which the next click starts.
    const QImage shown = widget_.back_buffer().copy();
    widget_.redraw();
    return shown == widget_.back_buffer();
  };
  view_.commands().dispatch(ID_NYUSYA_IDOU);
  mouse_.click(ToolWidgetMouse::client_of(5.0, 5.0));
  ASSERT_EQ(view_.tool_state.m_nPickNyusya, 0);
  EXPECT_TRUE(as_repainted()) << "picked";
  // With the mark picked, the second click sets it down here, and its label at the old place has
  // to vanish.
  mouse_.click(ToolWidgetMouse::client_of(2.0, 8.0));
  EXPECT_DOUBLE_EQ(h_.doc->m_Inf.m_ptIncident[0].x, 2.0);
  EXPECT_TRUE(as_repainted()) << "moved";
  mouse_.click({10, 10}, Qt::RightButton);

  view_.commands().dispatch(ID_HEIKIN_SETTEI);
  for (const auto& [x, y] : {std::pair{0.5, 0.5}, {3.5, 0.5}, {3.5, 3.5}, {0.5, 3.5}})
    mouse_.click(ToolWidgetMouse::client_of(x, y));
  mouse_.click({10, 10}, Qt::RightButton);
  ASSERT_EQ(h_.doc->m_AveArea.GetmyCount(), 1);
  view_.commands().dispatch(ID_HEIKIN_KAIJYO);
  // Releasing the area removes its value from the screen, over the colours of the map that lay
  // beneath the text.
  mouse_.click(ToolWidgetMouse::client_of(3.8, 2.0));
  ASSERT_EQ(h_.doc->m_AveArea.GetmyCount(), 0);
  EXPECT_TRUE(as_repainted()) << "released";
}

}  // namespace
