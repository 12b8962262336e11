/*
 * Tests adding, editing, moving, restoring and deleting points of a plan, and the adjacency that
 * tells how many lines meet at a point. Lines and blocks keep their own copies of end coordinates,
 * so the tests check these along with the point itself. New positions are held against the points
 * already there, with a tolerance given by the caller for clicks and a fixed 0.1 m for typed
 * points. Moving works from positions saved beforehand, and the same list brings the points back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "editing/edits/point_adjacency.h"
#include "editing/edits/point_edits.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/editing/plan_builder.h"
#include "tests/owned_parts.h"

namespace {

using Outcome = PointAdded::Outcome;

class PointEdits : public ::testing::Test {
 protected:
  PointEdits() : doc_(&prompt_) { doc_.OnNewDocument(); }
  // Must stand before doc_, which is constructed with its address.
  platform::ScriptedPrompt prompt_;
  CVORN_WINDoc doc_;
};

TEST_F(PointEdits, AClickAddsARoundedPointOutsideTheTolerance) {
  struct Case {
    CPointD click;
    Outcome outcome;
  };
  // Tolerance 1 m; the first point lands at (10.123, 20.457).
  const Case cases[] = {
      {{10.1234, 20.4566}, Outcome::Added},
      {{10.1234, 20.4566}, Outcome::PointThere},
      {{10.9, 20.457}, Outcome::PointThere},
      {{11.2, 20.457}, Outcome::Added},
  };
  // The clicks run in order on one document, so each meets the points added earlier. From the
  // first point, x = 10.9 is 0.777 m away and refused, while x = 11.2 is 1.077 m away and added.
  for (const Case& c : cases) EXPECT_EQ(add_point_at_click(plan_of(doc_), c.click, 1.0).outcome, c.outcome);
  EXPECT_EQ(doc_.m_Sokuten.GetCount(), 2);
  EXPECT_DOUBLE_EQ(point_of(doc_, 0).x, 10.123);
  EXPECT_DOUBLE_EQ(point_of(doc_, 0).y, 20.457);
  // Adding a point does not itself mark the document as modified.
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(PointEdits, AFullPointTableGivesItsMessageOnceAndChangesNothing) {
  fill_point_table(doc_);
  prompt_.expect("Kestrow", "点が登録上限数に達しました", platform::Answer::Ok);
  EXPECT_EQ(add_point_at_click(plan_of(doc_), {-50, -50}, 1.0).outcome, Outcome::TableFull);
  EXPECT_EQ(doc_.m_Sokuten.GetCount(), 10000);
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
}

TEST_F(PointEdits, ATypedPointIsRefusedWithinATenthOfAMetre) {
  EXPECT_EQ(add_point_apart(plan_of(doc_), {10, 20}).outcome, Outcome::Added);
  EXPECT_EQ(add_point_apart(plan_of(doc_), {10, 20}).outcome, Outcome::PointThere);
  EXPECT_EQ(add_point_apart(plan_of(doc_), {10, 20.05}).outcome, Outcome::PointThere);
  EXPECT_EQ(add_point_apart(plan_of(doc_), {10, 20.1}).outcome, Outcome::Added);
  // A distance to NaN compares false with any limit, so the distance rule alone could not catch
  // it; hence an outcome of its own.
  EXPECT_EQ(add_point_apart(plan_of(doc_), {NAN, 1}).outcome, Outcome::NotFinite);
}

TEST_F(PointEdits, EditMovesThePointItsLineEndsAndTheChainEndsOfItsBlocks) {
  const int p = add_plan_point(doc_, 0, 0), a = add_plan_point(doc_, 10, 0), b = add_plan_point(doc_, 0, 10);
  // P is the start of la and the end of lb, so both kinds of line end are covered.
  const int la = add_plan_line(doc_, p, a, 1), lb = add_plan_line(doc_, b, p, 1);
  const int chain[] = {p, a};
  const int chain_lines[] = {la};
  doc_.m_Block.Add_Block(5, 5, "", 1, 0, 0, chain, chain_lines, 2, 1, point_of(doc_, p), point_of(doc_, a));

  // The point's own old position counts too: a shift of 0.05 m is refused, one of 0.2 m is
  // accepted.
  EXPECT_FALSE(edit_point_coordinates(plan_of(doc_), p, {0.05, 0}));
  EXPECT_DOUBLE_EQ(point_of(doc_, p).x, 0.0);
  EXPECT_FALSE(edit_point_coordinates(plan_of(doc_), p, {9.95, 0}));  // beside another point
  EXPECT_FALSE(edit_point_coordinates(plan_of(doc_), p, {INFINITY, 0}));

  ASSERT_TRUE(edit_point_coordinates(plan_of(doc_), p, {0.2, 0}));
  EXPECT_DOUBLE_EQ(point_of(doc_, p).x, 0.2);
  EXPECT_DOUBLE_EQ(doc_.m_Line.GetZokusei(la).GetPointSt().x, 0.2);
  EXPECT_DOUBLE_EQ(doc_.m_Line.GetZokusei(lb).GetPointEd().x, 0.2);
  // The far end of the line stays where it was.
  EXPECT_DOUBLE_EQ(doc_.m_Line.GetZokusei(lb).GetPointSt().y, 10.0);
  EXPECT_DOUBLE_EQ(doc_.m_Block.GetZokusei(0).GetSTan().x, 0.2);
  EXPECT_DOUBLE_EQ(doc_.m_Block.GetZokusei(0).GetETan().x, 10.0);
}

TEST_F(PointEdits, MoveGoesAlongTheDirectionUnlessAPointIsThereAndRestoreUndoesIt) {
  const int p0 = add_plan_point(doc_, 0, 0), p1 = add_plan_point(doc_, 0, 5), p2 = add_plan_point(doc_, 0, 10);
  // Moving p2 by 10 m would put it at (10, 10), only 0.05 m from this point.
  const int blocker = add_plan_point(doc_, 10.05, 10);
  const int q = add_plan_point(doc_, -5, 0);
  const int line = add_plan_line(doc_, q, p0);
  // Saved before the move, since these positions serve both as its starting points and for the way
  // back.
  const std::vector<SavedPoint> saved = save_point_positions(doc_, {p0, p1, p2});

  // The direction is in radians, 0 being east. The result counts the points that did move, here
  // two of three.
  EXPECT_EQ(move_points_along(plan_of(doc_), saved, 10.0, 0.0), 2);
  EXPECT_DOUBLE_EQ(point_of(doc_, p0).x, 10.0);
  EXPECT_DOUBLE_EQ(point_of(doc_, p1).x, 10.0);
  EXPECT_DOUBLE_EQ(point_of(doc_, p2).x, 0.0);  // kept: the blocker lies there
  EXPECT_DOUBLE_EQ(doc_.m_Line.GetZokusei(line).GetPointEd().x, 10.0);
  EXPECT_DOUBLE_EQ(point_of(doc_, blocker).x, 10.05);

  restore_point_positions(plan_of(doc_), saved);
  EXPECT_DOUBLE_EQ(point_of(doc_, p0).x, 0.0);
  EXPECT_DOUBLE_EQ(point_of(doc_, p1).x, 0.0);
  EXPECT_DOUBLE_EQ(doc_.m_Line.GetZokusei(line).GetPointEd().x, 0.0);

  // A target where another selected point still stands is refused.
  const std::vector<SavedPoint> pair = save_point_positions(doc_, {p0, q});
  // Going 5 m west would take p0 to (-5, 0), where q still stands, so p0 is kept. q itself goes to
  // (-10, 0) and is the one point counted.
  EXPECT_EQ(move_points_along(plan_of(doc_), pair, 5.0, std::numbers::pi), 1);
  EXPECT_DOUBLE_EQ(point_of(doc_, p0).x, 0.0);
  EXPECT_DOUBLE_EQ(point_of(doc_, q).x, -10.0);
}

TEST_F(PointEdits, AdjacencyFollowsTheCommandsLinesAndDeletionChecksTheLinesOfNow) {
  const int a = add_plan_point(doc_, 0, 0), b = add_plan_point(doc_, 1, 0), c = add_plan_point(doc_, 2, 0), free = add_plan_point(doc_, 3, 3);
  add_plan_line(doc_, a, b, 0);
  add_plan_line(doc_, b, c, 3);
  PointAdjacency adjacency;
  // Depth passes over the line a-b with flag 0 and follows b-c with flag 3, so a counts no line
  // and b one.
  rebuild_point_adjacency(adjacency, doc_.m_Line, LinesFollowed::Depth);
  EXPECT_EQ(adjacency.at(a).GetLineCnt(), 0);
  EXPECT_EQ(adjacency.at(b).GetLineCnt(), 1);
  rebuild_point_adjacency(adjacency, doc_.m_Line, LinesFollowed::All);
  EXPECT_EQ(adjacency.at(b).GetLineCnt(), 2);
  EXPECT_EQ(adjacency.at(free).GetLineCnt(), 0);

  // A line added after the selection was made keeps its point.
  const int later = add_plan_point(doc_, 5, 5);
  add_plan_line(doc_, free, c);
  // Deletion looks at the line table as it is now, not at the adjacency built above. The new line
  // keeps free, a-b keeps a, and later is the one point to go.
  EXPECT_EQ(delete_free_points(plan_of(doc_), {free, later, a}), 1);
  EXPECT_TRUE(doc_.m_Sokuten.InUse(free));
  EXPECT_FALSE(doc_.m_Sokuten.InUse(later));
  EXPECT_TRUE(doc_.m_Sokuten.InUse(a));
}

TEST_F(PointEdits, AListFullOfLinesStillMarksABranchingPoint) {
  const int hub = add_plan_point(doc_, 0, 0);
  // The spokes are 0.6 radians apart and the last stands at 5.4, short of a full turn, so the ten
  // outer points are distinct.
  for (int k = 0; k < 10; ++k) add_plan_line(doc_, hub, add_plan_point(doc_, std::cos(k * 0.6) * 5, std::sin(k * 0.6) * 5));
  const PointAdjacency adjacency = point_adjacency_of(doc_.m_Line, LinesFollowed::All);
  // The count stops at 8 although ten lines meet here. That is still more than two, so the hub
  // goes on counting as a branch.
  EXPECT_EQ(adjacency.at(hub).GetLineCnt(), 8);
}

}  // namespace
