/*
 * Checks how a click becomes a rotation of the plan view. The stored angle is tested as plain
 * arithmetic, then turn_for_click against a view with a set position and scale, and last the two
 * steps that touch a document: asking before results are discarded, and writing the turn. A turn
 * carries both an angle and a shown position, and the view needs both for the pivot to keep its
 * place on the screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editing/edits/screen_rotation.h"
#include "model/change/document_commit.h"
#include "model/change/result_presence.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/gamen.h"
#include "platform/headless/scripted_prompt.h"

namespace {

TEST(ScreenRotation, StoredAngleLiesBetweenMinus359Point9AndZero) {
  // Angles are stored modulo 360 on the negative side: 90 becomes 90 - 360 = -270, -380 becomes
  // -20 and whole turns become 0. The 0.05 case must give 0, not -359.95.
  const std::pair<double, double> cases[] = {
      {0, 0}, {90, -270}, {270, -90}, {-90 + 180, -270}, {-380, -20}, {360, 0}, {720.0, 0}, {-359, -359}, {0.05, 0},
  };
  for (const auto& [angle, stored] : cases) EXPECT_DOUBLE_EQ(stored_screen_angle(angle), stored) << angle;
}

class ScreenTurnTest : public ::testing::Test {
 protected:
  ScreenTurnTest() {
    gamen_.SetZxy(100, 200);
    gamen_.SetScale(4.0);
  }
  CPointD screen_of(CPointD world) const {
    // Cnv_K_to_G overwrites its arguments, so the by-value parameter is the working copy that is
    // returned.
    gamen_.Cnv_K_to_G(world.x, world.y);
    return world;
  }
  CGamen gamen_;
  const CPointD pivot_{103.3, 198.1};
};

TEST_F(ScreenTurnTest, ADirectionStraightAboveThePivotTurnsAQuarterAndThePivotStays) {
  const CPointD p = screen_of(pivot_);
  // Screen y grows downwards, so subtracting 40 puts the click straight above the pivot's pixel.
  const std::optional<ScreenTurn> turn = turn_for_click(gamen_, pivot_, {std::trunc(p.x), std::trunc(p.y) - 40});
  ASSERT_TRUE(turn.has_value());
  EXPECT_DOUBLE_EQ(turn->angle, -270.0);
  CGamen turned = gamen_;
  turned.SetAngle(turn->angle);
  turned.SetZxy(turn->shown.x, turn->shown.y);
  double x = pivot_.x, y = pivot_.y;
  turned.Cnv_K_to_G(x, y);
  EXPECT_NEAR(x, p.x, 1e-9);
  EXPECT_NEAR(y, p.y, 1e-9);
}

TEST_F(ScreenTurnTest, TheTurnFollowsTheDirectionFromThePivot) {
  struct Case {
    double dx, dy;  // screen offset of the direction point
    double start;   // angle before
    double stored;
  };
  // The direction's angle, counted anticlockwise from the right, is added to the starting angle:
  // straight up is 90, so -300 + 90 = -210.
  const Case cases[] = {
      {40, 0, 0, 0},        // right: no turn
      {0, 40, 0, -90},      // below: three quarters
      {-40, 0, 0, -180},    // left: a half
      {40, -40, 0, -315},   // up and right: 45
      {0, -40, -300, -210}, // from -300 a quarter more
  };
  for (const Case& c : cases) {
    // The angle is set before screen_of, since the pivot's screen position is worked out with the
    // view's current transform.
    gamen_.SetAngle(c.start);
    const CPointD p = screen_of(pivot_);
    const std::optional<ScreenTurn> turn = turn_for_click(gamen_, pivot_, {p.x + c.dx, p.y + c.dy});
    ASSERT_TRUE(turn.has_value());
    EXPECT_DOUBLE_EQ(turn->angle, c.stored) << c.dx << "," << c.dy;
  }
}

TEST_F(ScreenTurnTest, AClickOnThePivotsOwnPixelTurnsNothing) {
  const CPointD p = screen_of(pivot_);
  EXPECT_FALSE(turn_for_click(gamen_, pivot_, {std::trunc(p.x), std::trunc(p.y)}).has_value());
  EXPECT_TRUE(turn_for_click(gamen_, pivot_, {std::trunc(p.x) + 1, std::trunc(p.y)}).has_value());
}

TEST(ScreenTurnResults, WithResultsTheTurnAsksAndYesDiscardsThem) {
  for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
    platform::ScriptedPrompt prompt;
    CVORN_WINDoc doc(&prompt);
    doc.OnNewDocument();
    // A new document has no results, so the turn is allowed without a prompt; none has been
    // scripted yet.
    EXPECT_TRUE(turn_allowed(doc, false, prompt));
    doc.m_DigitalMap.SetalCount(3);
    prompt.expect("Kestrow", "画面を回転すると計算結果は破棄されます。回転しますか？", answer,
                  platform::Buttons::YesNo);
    const bool yes = answer == platform::Answer::Yes;
    // The commit is applied after either answer; only discard_results, called on Yes, makes the
    // results go.
    DocumentCommit turn(doc, kNoView);
    const bool allowed = turn_allowed(doc, false, prompt);
    if (allowed) turn.discard_results();
    turn.apply();
    EXPECT_EQ(allowed, yes);
    EXPECT_EQ(has_results(doc, false), !yes);
    EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  }
}

TEST(ScreenTurnResults, ApplyingSetsTheTransformAndTheDocumentsAngle) {
  CVORN_WINDoc doc;
  doc.OnNewDocument();
  CGamen gamen;
  apply_screen_turn(doc.m_Inf, gamen, {-270, {3, 4}});
  double angle = 0, x = 0, y = 0;
  gamen.GetAngle(angle);
  gamen.GetZxy(x, y);
  EXPECT_DOUBLE_EQ(angle, -270);
  EXPECT_DOUBLE_EQ(doc.m_Inf.m_dScreenAngle, -270);
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 4);
}

}  // namespace
