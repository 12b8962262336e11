/*
 * Checks which scale, centre and scroll position the view picks for a document with no points,
 * with one point and with a whole plan, and how it reports the mouse position. The world point
 * chosen as centre lands on (15000, 15000) of the scrolled plane. The fixture sets the client size
 * first, since the fit divides that size by the extent of the plan.
 */
#include <gtest/gtest.h>

#include "editing/modes/command_ids.h"
#include "app/core/view.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/headless/recording_view_window.h"
#include "tests/app/core/sample_plan.h"
#include "tests/fixture_writes.h"

namespace {

class ViewFit : public ::testing::Test {
 protected:
  ViewFit() : doc_(&prompt_), view_(doc_, prompt_) {
    doc_.OnNewDocument();
    view_.set_window(&window_);
    view_.OnSize(800, 600);
  }
  platform::ScriptedPrompt prompt_;
  CVORN_WINDoc doc_;
  CVORN_WINView view_;
  platform::RecordingViewWindow window_;
};

TEST_F(ViewFit, EmptyDocumentIsCentredOnTheReferencePointAtScaleOne) {
  view_.OnInitialUpdate();
  EXPECT_DOUBLE_EQ(view_.m_Gamen.GetScale(), 1.0);
  EXPECT_DOUBLE_EQ(view_.m_Gamen.m_dZx, 15000.0);
  EXPECT_DOUBLE_EQ(view_.m_Gamen.m_dZy, 15000.0);
  // Half the 800 by 600 client is taken off the plane's centre: 15000 - 400 and 15000 - 300.
  EXPECT_EQ(window_.scroll_position(), (platform::Point{14600, 14700}));
  EXPECT_EQ(window_.redraws, 1);
}

TEST_F(ViewFit, OnePointLandsInTheMiddleAtScaleOne) {
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_Sokuten.AddSokuten(120.5, -40.0, 0, 0, ""); });
  view_.commands().dispatch(ID_HJ_ZENTAI);
  EXPECT_DOUBLE_EQ(view_.m_Gamen.GetScale(), 1.0);
  // A single point has no extent to divide by, so the scale stays at 1.0 and the point itself
  // becomes the centre.
  double x = 120.5, y = -40.0;
  view_.m_Gamen.Cnv_K_to_G(x, y);
  EXPECT_NEAR(x, 15000.0, 1e-9);
  EXPECT_NEAR(y, 15000.0, 1e-9);
}

TEST_F(ViewFit, WholePlanFitsWithATenthToSpare) {
  build_sample_harbour(doc_);
  view_.OnHjZentai();
  // The plan spans 600 m by 400 m: 0.9 x min(800/600, 600/400).
  EXPECT_NEAR(view_.m_Gamen.GetScale(), 0.9 * 800.0 / 600.0, 1e-9);
  EXPECT_NEAR(view_.m_Gamen.m_dZx, 300.0, 1e-9);
  EXPECT_NEAR(view_.m_Gamen.m_dZy, 200.0, 1e-9);
}

TEST_F(ViewFit, TerrainChainEndsWidenTheBox) {
  build_sample_harbour(doc_);
  CBlockZokusei land = doc_.m_Block.GetZokusei(0);
  ASSERT_EQ(land.GetFlag(), 1);
  // Puts the chain end 60 m left of the plan's own points, so the box must take in chain ends as
  // well as points.
  land.SetSTan(-60.0, 0.0);
  fixture_write(doc_, [&](CVORN_WINDoc& doc) { doc.m_Block.SetZokusei(0, land); });
  view_.OnHjZentai();
  // 660 m by 400 m from x = -60: 0.9 x min(800/660, 600/400).
  EXPECT_NEAR(view_.m_Gamen.GetScale(), 0.9 * 800.0 / 660.0, 1e-9);
  // The middle of -60 and 600.
  EXPECT_NEAR(view_.m_Gamen.m_dZx, 270.0, 1e-9);
  EXPECT_NEAR(view_.m_Gamen.m_dZy, 200.0, 1e-9);
}

TEST_F(ViewFit, CoordinatesPaneShowsTheWorldPointOfTheMouse) {
  view_.OnHjZentai();
  view_.OnViewEvent(platform::make_view_event(platform::ViewEvent::Kind::Move, {0, 0}, {14600, 14700}));
  // World y runs upward and plane y downward: 14700 lies 300 above the centre 15000, which gives
  // 15300, while x passes through unchanged at scale 1.
  EXPECT_EQ(view_.OnUpdateZahyou(), "   14600.000/15300.000");
}

}  // namespace
