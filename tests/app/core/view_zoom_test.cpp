/*
 * Follows zooming from command to screen. A zoom command arms a tool mode, and the mouse button
 * then either clicks, scaling about a point, or drags a rectangle, scaling to fit it; the mode
 * stays armed until the right button restores the interrupted tool. Tests take world points with
 * world_at before the action and look up where they land with client_of afterwards, because a zoom
 * changes both the scale and the scroll position.
 */
#include <gtest/gtest.h>

#include "editing/modes/command_ids.h"
#include "app/core/view.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/headless/recording_view_window.h"
#include "tests/app/core/sample_plan.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Starts each test from the sample harbour fitted to an 800 by 600 client. The fit itself redraws,
// so the counter is reset afterwards and tests see only their own redraws.
class ViewZoom : public ::testing::Test {
 protected:
  ViewZoom() : doc_(&prompt_), view_(doc_, prompt_) {
    build_sample_harbour(doc_);
    view_.set_window(&window_);
    view_.OnSize(kWidth, kHeight);
    view_.OnHjZentai();
    window_.redraws = 0;
  }

  // The world point under client point (x, y).
  CPointD world_at(double x, double y) const {
    // Client pixels become plane coordinates by adding the scroll position; Cnv_G_to_K then
    // converts the two locals in place.
    const platform::Point s = window_.scroll_position();
    double wx = x + s.x, wy = y + s.y;
    view_.m_Gamen.Cnv_G_to_K(wx, wy);
    return {wx, wy};
  }
  // The client point of a world point.
  CPointD client_of(const CPointD& world) const {
    // Works on copies, because the conversion overwrites its arguments.
    double x = world.x, y = world.y;
    view_.m_Gamen.Cnv_K_to_G(x, y);
    const platform::Point s = window_.scroll_position();
    return {x - s.x, y - s.y};
  }
  void click(int x, int y) {
    view_.OnLButtonDown(x, y);
    view_.OnLButtonUp(x, y);
  }
  void drag(int x1, int y1, int x2, int y2) {
    view_.OnLButtonDown(x1, y1);
    // The halfway move makes this two move events, so a rubber rectangle has to be replaced once
    // on the way.
    view_.OnMouseMove((x1 + x2) / 2, (y1 + y2) / 2);
    view_.OnMouseMove(x2, y2);
    view_.OnLButtonUp(x2, y2);
  }
  void expect_centred(const CPointD& world) const {
    const CPointD at = client_of(world);
    EXPECT_NEAR(at.x, kWidth / 2.0, 1e-6);
    EXPECT_NEAR(at.y, kHeight / 2.0, 1e-6);
  }

  platform::ScriptedPrompt prompt_;
  CVORN_WINDoc doc_;
  CVORN_WINView view_;
  platform::RecordingViewWindow window_;
};

TEST_F(ViewZoom, CommandsArmTheModeAndKeepTheInterruptedToolForTheRightButton) {
  // 121 stands for a tool in the middle of its work, with one point already picked.
  view_.tool_state.m_nToolMode = 121;
  view_.tool_state.m_nPickPt[0] = 4;
  view_.commands().dispatch(ID_HJ_KAKUDAI);
  EXPECT_EQ(view_.tool_state.m_nToolMode, 10);
  EXPECT_TRUE(view_.magnifier_cursor());
  view_.commands().dispatch(ID_HJ_SYUKUSYOU);
  EXPECT_EQ(view_.tool_state.m_nToolMode, 20);
  // The second zoom command must not take the first one for the interrupted tool: the previous
  // mode is still 121, not 10.
  EXPECT_EQ(view_.tool_state.m_nPrevMode, 121);
  EXPECT_EQ(window_.redraws, 0);

  view_.OnRButtonDown(5, 5);
  EXPECT_EQ(view_.tool_state.m_nToolMode, 121);
  EXPECT_EQ(view_.tool_state.m_nPrevMode, 0);
  // Leaving the zoom gives the tool back with its pick, so the user can go on where the zoom broke
  // in.
  EXPECT_EQ(view_.tool_state.m_nPickPt[0], 4);
  EXPECT_EQ(window_.redraws, 1);
}

TEST_F(ViewZoom, RightButtonOutsideTheZoomModesDropsTheToolAndItsPicks) {
  // Mode 11, a zoom with the button already down, also counts as outside: only the waiting zoom
  // mode hands the old tool back.
  for (int mode : {0, 3, 11, 22}) {
    view_.tool_state.m_nToolMode = mode;
    // A nonzero previous mode shows that it is dropped here, not returned to.
    view_.tool_state.m_nPrevMode = 7;
    view_.tool_state.m_nPickPt[0] = view_.tool_state.m_nPickPt[1] = 2;
    view_.tool_state.m_nPickTen = view_.tool_state.m_nPickSen = view_.tool_state.m_nPickBlk = 1;
    for (const int n : {0, 1, 2}) {
      view_.tool_state.m_nSelTen.add(n);
      view_.tool_state.m_nSelSen.add(n);
    }
    view_.OnRButtonDown(0, 0);
    EXPECT_EQ(view_.tool_state.m_nToolMode, 0) << mode;
    EXPECT_EQ(view_.tool_state.m_nPrevMode, 0) << mode;
    // A cleared pick is -1, since 0 is a valid index; two of them add up to -2 and the three below
    // to -3.
    EXPECT_EQ(view_.tool_state.m_nPickPt[0] + view_.tool_state.m_nPickPt[1], -2) << mode;
    EXPECT_EQ(view_.tool_state.m_nPickTen + view_.tool_state.m_nPickSen + view_.tool_state.m_nPickBlk, -3) << mode;
    EXPECT_EQ(view_.tool_state.m_nSelTen.size() + view_.tool_state.m_nSelSen.size(), 0u) << mode;
  }
}

// One zoom command with the tool mode it must leave armed and the factor a single click applies.
struct ClickCase {
  int command;
  int mode;
  double factor;
};

class ZoomClick : public ViewZoom, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ZoomClick, ScalesAboutTheClickedPointAndCentresIt) {
  const ClickCase c = GetParam();
  view_.commands().dispatch(c.command);
  const double scale = view_.m_Gamen.GetScale();
  // Has to be read before the click, which moves the point under these pixels.
  const CPointD clicked = world_at(100, 450);
  click(100, 450);
  EXPECT_NEAR(view_.m_Gamen.GetScale(), scale * c.factor, 1e-12);
  expect_centred(clicked);
  EXPECT_EQ(view_.tool_state.m_nToolMode, c.mode);
  // After a zoom the centre is back at plane point 15000, so the scroll position is (14600, 14700)
  // wherever the click was.
  EXPECT_EQ(window_.scroll_position(), (platform::Point{15000 - kWidth / 2, 15000 - kHeight / 2}));
  EXPECT_EQ(window_.redraws, 1);

  // No new command is given: the mode is still armed, and the second click multiplies again, 1.2 x
  // 1.2 = 1.44 when zooming in.
  click(700, 20);
  EXPECT_NEAR(view_.m_Gamen.GetScale(), scale * c.factor * c.factor, 1e-12);
}

// The factors are not each other's inverse: one step in and one out leaves 1.2 x 0.8 = 0.96 of the
// scale.
INSTANTIATE_TEST_SUITE_P(InAndOut, ZoomClick,
                         ::testing::Values(ClickCase{ID_HJ_KAKUDAI, 10, 1.2}, ClickCase{ID_HJ_SYUKUSYOU, 20, 0.8}));

TEST_F(ViewZoom, ADragNarrowerThanTenPixelsIsAClickAtTheButtonUpPoint) {
  view_.commands().dispatch(ID_HJ_KAKUDAI);
  const double scale = view_.m_Gamen.GetScale();
  const CPointD released = world_at(309, 400);
  // 9 pixels wide but 200 tall: one narrow side is enough to make it a click, and the point of
  // release counts, not the point of pressing.
  drag(300, 200, 309, 400);
  EXPECT_NEAR(view_.m_Gamen.GetScale(), scale * 1.2, 1e-12);
  expect_centred(released);
}

TEST_F(ViewZoom, ZoomInRectangleFillsNineTenthsOfTheClient) {
  // A square client makes the width decide: 600 / 200 = 3 is less than 600 / 100 = 6, so the scale
  // grows by 0.9 x 3 = 2.7.
  view_.OnSize(600, 600);
  view_.commands().dispatch(ID_HJ_KAKUDAI);
  const double scale = view_.m_Gamen.GetScale();
  // The middle of the rectangle dragged below, from (150, 250) to (350, 350).
  const CPointD centre = world_at(250, 300);
  drag(150, 250, 350, 350);  // 200 by 100 pixels
  EXPECT_NEAR(view_.m_Gamen.GetScale(), scale * 0.9 * 600.0 / 200.0, 1e-9);
  EXPECT_NEAR(view_.m_Gamen.m_dZx, centre.x, 1e-9);
  EXPECT_NEAR(view_.m_Gamen.m_dZy, centre.y, 1e-9);
  EXPECT_EQ(view_.tool_state.m_nToolMode, 10);
  EXPECT_EQ(window_.scroll_position(), (platform::Point{14700, 14700}));
}

TEST_F(ViewZoom, ZoomOutRectangleShrinksTheClientIntoItAndMirrorsItsOffset) {
  view_.commands().dispatch(ID_HJ_SYUKUSYOU);
  const double scale = view_.m_Gamen.GetScale();
  const CPointD centre = world_at(kWidth / 2.0, kHeight / 2.0);
  // 200 by 100 pixels, its centre 100 pixels right of the client centre.
  drag(400, 250, 600, 350);
  // 200 / 800 = 0.25 beats 100 / 600 = 0.17, so the scale drops to a quarter. Zooming out applies
  // no nine-tenths margin.
  const double shrunk = scale * 200.0 / kWidth;  // the wider of the two ratios
  EXPECT_NEAR(view_.m_Gamen.GetScale(), shrunk, 1e-12);
  // The old client shrinks into the rectangle: its centre lands on the
  // rectangle's centre.
  const CPointD old_centre = client_of(centre);
  EXPECT_NEAR(old_centre.x, kWidth / 2.0 + 100.0, 1e-6);
  EXPECT_NEAR(old_centre.y, kHeight / 2.0, 1e-6);
  EXPECT_EQ(view_.tool_state.m_nToolMode, 20);
}

TEST_F(ViewZoom, TheDragRectangleIsDrawnInXorAndOnlyTheLatestStaysShown) {
  view_.commands().dispatch(ID_HJ_KAKUDAI);
  view_.OnLButtonDown(100, 100);
  // The mode tells the stages apart: 10 is armed, 11 has the button down, 12 is dragging with a
  // rectangle on screen.
  EXPECT_EQ(view_.tool_state.m_nToolMode, 11);
  view_.OnMouseMove(50, 160);
  EXPECT_EQ(view_.tool_state.m_nToolMode, 12);
  view_.OnMouseMove(200, 180);
  const platform::Point s = window_.scroll_position();
  // Drawing the same shape twice in XOR removes it, so what remains shown is the rectangle that
  // has not been drawn over again.
  ASSERT_EQ(window_.screen.shown_xor().size(), 1u);
  const platform::DrawCall& shown = window_.screen.shown_xor()[0];
  EXPECT_EQ(shown.kind, platform::DrawCall::Kind::Rectangle);
  // Drawn in plane coordinates, with the scroll position added, while m_rcDrag keeps client
  // coordinates.
  EXPECT_EQ(shown.rect, (platform::Rect{100 + s.x, 100 + s.y, 200 + s.x, 180 + s.y}));
  EXPECT_EQ(shown.brush, platform::Brush::hollow());
  EXPECT_EQ(view_.tool_state.m_rcDrag[1], (platform::Rect{100, 100, 200, 180}));
  // Three calls for two moves: the first rectangle, the same one again to erase it, then the
  // second.
  EXPECT_EQ(window_.screen.calls_of(platform::DrawCall::Kind::Rectangle).size(), 3u);
  view_.OnLButtonUp(200, 180);
  // The button up must empty the stored rectangle, or a later drag would start by erasing one that
  // is no longer there.
  EXPECT_EQ(view_.tool_state.m_rcDrag[1], platform::Rect{});
  EXPECT_EQ(window_.redraws, 1);
}

TEST_F(ViewZoom, MovesOutsideADragDrawNothingAndOnlyTrackThePosition) {
  view_.OnMouseMove(10, 20);
  view_.OnLButtonDown(10, 20);
  view_.OnLButtonUp(30, 40);
  EXPECT_TRUE(window_.screen.calls().empty());
  EXPECT_EQ(view_.tool_state.m_nToolMode, 0);
  const platform::Point s = window_.scroll_position();
  // The tracked position is that of the last event, the release at (30, 40), in plane coordinates.
  EXPECT_DOUBLE_EQ(view_.tool_state.m_dMouseX, 30 + s.x);
  EXPECT_DOUBLE_EQ(view_.tool_state.m_dMouseY, 40 + s.y);
  EXPECT_EQ(window_.redraws, 0);
}

TEST_F(ViewZoom, FrameFitShowsTheDrawingFrameAroundItsCentre) {
  // The frame is in paper millimetres: 400 mm at 1:500 is 200 m, and 257 mm is 128.5 m.
  doc_.m_Inf.m_nScale = 500;
  doc_.m_Inf.m_nFrameWidth = 400;
  doc_.m_Inf.m_nFrameHeight = 257;
  doc_.m_Inf.m_dFrameCenterX = 250.0;
  doc_.m_Inf.m_dFrameCenterY = -40.0;
  view_.commands().dispatch(ID_HJ_KIJYUN);
  // A box of 200 m by 128.5 m: 0.9 x min(800 / 200, 600 / 128.5).
  EXPECT_NEAR(view_.m_Gamen.GetScale(), 0.9 * 4.0, 1e-12);
  expect_centred({250.0, -40.0});
  // The box reaches half its size from the centre: 250 + 100 = 350 and -40 + 64.25 = 24.25.
  EXPECT_NEAR(view_.fitted().high.x, 350.0, 1e-9);
  EXPECT_NEAR(view_.fitted().high.y, 24.25, 1e-9);
  EXPECT_NEAR(view_.fitted().low.x, 150.0, 1e-9);
  EXPECT_NEAR(view_.fitted().low.y, -104.25, 1e-9);
  EXPECT_EQ(window_.redraws, 1);
}

TEST_F(ViewZoom, ReflectionDisplayTogglesWithACheckMark) {
  EXPECT_FALSE(view_.commands().query(ID_DSP_HANSYA).checked);
  view_.commands().dispatch(ID_DSP_HANSYA);
  EXPECT_EQ(view_.tool_state.m_bDspHansya, 1);
  EXPECT_TRUE(view_.commands().query(ID_DSP_HANSYA).checked);
  view_.commands().dispatch(ID_DSP_HANSYA);
  EXPECT_EQ(view_.tool_state.m_bDspHansya, 0);
  // One redraw for each toggle.
  EXPECT_EQ(window_.redraws, 2);
}

}  // namespace
