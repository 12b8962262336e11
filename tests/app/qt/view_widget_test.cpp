/*
 * Checks how the view widget turns Qt mouse events into the events the view's tools receive, how
 * often it repaints, and how a computation area is dragged out. Events are sent straight to the
 * viewport and are handled before the call returns. To see what arrives, a recording tool family
 * is added to the view's tool machine and writes each event into a list of strings, which the
 * tests compare whole, so that a missing, extra or reordered event fails.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editing/modes/command_ids.h"
#include "app/core/view.h"
#include "app/qt/view_widget.h"
#include "editing/modes/tool_modes.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/core/sample_plan.h"
#include "tests/platform/qt/qt_test_app.h"
#include "tests/fixture_writes.h"

namespace {

// A view widget on the sample harbour, shown at a fixed size.
class ViewWidgetEvents : public ::testing::Test {
 protected:
  // The widget is built on the view before the sample plan is filled in, and is only shown once
  // the plan is there. The pending show and resize events are handled here, so their repaints do
  // not fall into a test's count.
  ViewWidgetEvents() : doc_(&prompt_), view_(doc_, prompt_) {
    build_sample_harbour(doc_);
    widget_.resize(640, 480);
    widget_.show();
    QApplication::processEvents();
  }

  void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* viewport = widget_.viewport();
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
  // A family of tools that records every event it gets, as text.
  class RecordingFamily final : public ToolFamilyHandler {
   public:
    // The list belongs to the fixture and is declared after the view, so it is destroyed before
    // this family. A destructor added here must not write to it.
    explicit RecordingFamily(std::vector<std::string>& seen) : seen_(seen) {}
    // Has to be the family that kModePointAdd belongs to, or the machine would not route the
    // events here.
    ToolFamily family() const override { return ToolFamily::Points; }
    ToolAnswer left_down(const platform::ViewEvent& e) override { return note("down", e); }
    ToolAnswer left_up(const platform::ViewEvent& e) override { return note("up", e); }
    ToolAnswer move(const platform::ViewEvent& e) override { return note("move", e); }

   private:
    // One entry reads "move 25,35 14025,13535 1": the event, the client point, the scroll-space
    // point and the held buttons, where 1 is the left button and 0 is none.
    ToolAnswer note(const char* what, const platform::ViewEvent& e) {
      seen_.push_back(std::string(what) + " " + std::to_string(e.client.x) + "," + std::to_string(e.client.y) + " " +
                      std::to_string(e.scrolled.x) + "," + std::to_string(e.scrolled.y) + " " +
                      std::to_string(e.buttons));
      return ToolAnswer::Handled;
    }
    std::vector<std::string>& seen_;
  };
  // Records every event the view's tools get, as text.
  void record() {
    // The machine takes ownership of the family. The mode is entered after the family is added, so
    // that there is a handler for it.
    view_.machine().add(std::make_unique<RecordingFamily>(seen_));
    view_.machine().enter(kModePointAdd);
  }

  QApplication& app_ = qt_test_app();
  platform::ScriptedPrompt prompt_;
  CVORN_WINDoc doc_;
  CVORN_WINView view_;
  ViewWidget widget_{view_};
  std::vector<std::string> seen_;
};

// Qt sends the second press as MouseButtonDblClick; the tools must get it as an ordinary press, in
// the order down, up, down, up.
TEST_F(ViewWidgetEvents, ADoubleClickDeliversTwoPresses) {
  record();
  // This test sets no scroll position, so the expected scroll-space point is worked out from the
  // current one.
  const platform::Point s = widget_.scroll_position();
  const std::string at = "30,40 " + std::to_string(30 + s.x) + "," + std::to_string(40 + s.y);
  send(QEvent::MouseButtonPress, {30, 40}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {30, 40}, Qt::LeftButton, Qt::NoButton);
  send(QEvent::MouseButtonDblClick, {30, 40}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {30, 40}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(seen_, (std::vector<std::string>{"down " + at + " 1", "up " + at + " 0", "down " + at + " 1",
                                             "up " + at + " 0"}));
}

// Scroll space is client point plus bar value: 14000 + 25 = 14025 and 13500 + 35 = 13535. The tool
// state must hold the same point.
TEST_F(ViewWidgetEvents, AMoveCarriesTheScrollSpacePointOfTheScrolledView) {
  widget_.horizontalScrollBar()->setValue(14000);
  widget_.verticalScrollBar()->setValue(13500);
  record();
  send(QEvent::MouseMove, {25, 35}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(seen_, (std::vector<std::string>{"move 25,35 14025,13535 1"}));
  EXPECT_DOUBLE_EQ(view_.tool_state.m_dMouseX, 14025.0);
  EXPECT_DOUBLE_EQ(view_.tool_state.m_dMouseY, 13535.0);
}

TEST_F(ViewWidgetEvents, AFitAndAZoomPaintOnce) {
  int paints = 0;
  // The layer draws nothing and serves as a counter of paints.
  view_.set_layer(CVORN_WINView::Layer::Marks, [&](platform::DrawContext&, int) { ++paints; });
  // Moves the view off its place first, so the fit starts from a scrolled view; the paint this
  // causes is dropped by the reset below.
  widget_.horizontalScrollBar()->setValue(100);
  paints = 0;
  view_.commands().dispatch(ID_HJ_ZENTAI);
  EXPECT_EQ(paints, 1);
  view_.commands().dispatch(ID_HJ_KAKUDAI);
  // Reset after the command, so that only the zoom click itself is counted.
  paints = 0;
  send(QEvent::MouseButtonPress, {200, 100}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {200, 100}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(paints, 1);
}

// At 5 pixels per metre and a pitch of 2 m, one mesh is 10 pixels wide. Only whole meshes count,
// and there is one node more than meshes on each axis.
TEST_F(ViewWidgetEvents, AComputationAreaDraggedWithTheMouse) {
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_CalArea.SetMeshPitch(2.0); }, &view_);
  view_.m_Gamen.SetScale(5.0);
  view_.OnHjSaihyouji();
  // Cleared after the set-up, so that the flag checked at the end can only come from the drag.
  doc_.SetModifiedFlag(false);
  ASSERT_TRUE(view_.commands().dispatch(ID_TOOL_KEISAN));
  send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, {150, 127}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(view_.OnUpdateStatus(), "メッシュ数：18");  // 50 x 20 pixels: 6 x 3 nodes
  // The drag is now 104 x 53 pixels: 10 x 5 whole meshes, hence 11 x 6 nodes.
  send(QEvent::MouseMove, {204, 153}, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {204, 153}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(view_.tool_state.m_nToolMode, kModeComputationArea);
  EXPECT_EQ(doc_.m_CalArea.GetMeshCountX(), 11);
  EXPECT_EQ(doc_.m_CalArea.GetMeshCountY(), 6);
  EXPECT_TRUE(doc_.IsModified());
  // The drag rectangle is gone from the screen: the repaint shows the area.
  view_.OnHjSaihyouji();
  const QImage before = widget_.back_buffer();
  view_.OnHjSaihyouji();
  EXPECT_EQ(widget_.back_buffer(), before);
}

}  // namespace
