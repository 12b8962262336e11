/*
 * Exercises the edits that split, merge, re-end, retype and add lines of a plan, and the queries
 * that go with them. The edits work on plan_of(doc_) and most of them answer with an outcome; the
 * tests then look at the line table to see that a refusal has left it alone. Each test starts from
 * the same square and free point, and may first turn the square into a block or fill the table.
 * Messages are scripted in prompt_ before the edit, and TearDown checks that they have come.
 */
#include <gtest/gtest.h>

#include "editing/edits/line_edits.h"
#include "model/plan/model_messages.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/editing/plan_builder.h"
#include "tests/owned_parts.h"

namespace {

using Outcome = LineEditOutcome;

// A square ring A(0,0) B(10,0) C(10,10) D(0,10) of lines 0..3 and a free
// point F(5,3).
class LineEdits : public ::testing::Test {
 protected:
  LineEdits() : doc_(&prompt_) {
    doc_.OnNewDocument();
    a_ = add_plan_point(doc_, 0, 0);
    b_ = add_plan_point(doc_, 10, 0);
    c_ = add_plan_point(doc_, 10, 10);
    d_ = add_plan_point(doc_, 0, 10);
    f_ = add_plan_point(doc_, 5, 3);
    ab_ = add_plan_line(doc_, a_, b_);
    bc_ = add_plan_line(doc_, b_, c_);
    cd_ = add_plan_line(doc_, c_, d_);
    da_ = add_plan_line(doc_, d_, a_);
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  // The ring as a terrain block (flag 1) of its four lines and points.
  void ring_block(int flag = 1) {
    // The ring names its first point again at the end, hence five points for four lines.
    const int points[] = {a_, b_, c_, d_, a_};
    const int lines[] = {ab_, bc_, cd_, da_};
    doc_.m_Block.Add_Block(5, 5, "地形", flag, -1, 1.0, points, lines, 5, 4, {0, 0}, {0, 0});
    for (int l : lines) {
      // This is a copy, so the flag reaches the table only when SetZokusei writes it back.
      CLineZokusei line = doc_.m_Line.GetZokusei(l);
      line.SetFlag(flag);
      doc_.m_Line.SetZokusei(l, line);
    }
  }
  // Fills the line table but for `free` slots.
  void fill_lines(int free) {
    while (doc_.m_Line.CountInUse() < doc_.m_Line.GetMaxCount() - free) add_plan_line(doc_, a_, c_);
  }
  bool joined(int p, int q) const { return points_joined(doc_, p, q); }

  // Declared ahead of doc_, which receives its address in the constructor, so that it is built
  // earlier and destroyed later.
  platform::ScriptedPrompt prompt_;
  CVORN_WINDoc doc_;
  int a_, b_, c_, d_, f_, ab_, bc_, cd_, da_;
};

TEST_F(LineEdits, SplitMakesTwoLinesWithThePickedAttributes) {
  CLineZokusei picked = doc_.m_Line.GetZokusei(ab_);
  picked.SetHtbl(4);
  picked.SetRf(0.7);
  picked.SetKt(0.2);
  picked.SetPenNo(2);
  doc_.m_Line.SetZokusei(ab_, picked);
  ASSERT_EQ(split_line(plan_of(doc_), ab_, f_), Outcome::Done);
  EXPECT_FALSE(doc_.m_Line.InUse(ab_));
  EXPECT_TRUE(joined(a_, f_));
  EXPECT_TRUE(joined(f_, b_));
  EXPECT_EQ(doc_.m_Line.GetCount(), 5);
  for (int l : {4, 5}) {
    const CLineZokusei line = doc_.m_Line.GetZokusei(l);
    EXPECT_EQ(line.GetHtbl(), 4);
    EXPECT_DOUBLE_EQ(line.GetRf(), 0.7);
    EXPECT_DOUBLE_EQ(line.GetKt(), 0.2);
    EXPECT_EQ(line.GetPenNo(), 2);
  }
  EXPECT_DOUBLE_EQ(doc_.m_Line.GetZokusei(4).GetPointEd().y, 3.0);
}

TEST_F(LineEdits, SplitRefusals) {
  EXPECT_EQ(split_line(plan_of(doc_), ab_, a_), Outcome::Refused);
  // Splitting AB at C would need a line from C to B, and bc already joins them.
  EXPECT_EQ(split_line(plan_of(doc_), ab_, c_), Outcome::Joined);
  ring_block();
  EXPECT_EQ(split_line(plan_of(doc_), ab_, f_), Outcome::Refused);
  EXPECT_EQ(doc_.m_Line.GetCount(), 4);
}

TEST_F(LineEdits, SplitWithOneFreeLineSlotLeavesThePlan) {
  // A split adds two lines, so one free slot is too few. The slot of the picked line does not
  // help, and nothing may be changed before this is known.
  fill_lines(1);
  const int count = doc_.m_Line.GetCount();
  prompt_.expect(kModelCaption, "線分が登録上限数に達しました", platform::Answer::Ok);
  EXPECT_EQ(split_line(plan_of(doc_), ab_, f_), Outcome::TableFull);
  EXPECT_EQ(doc_.m_Line.GetCount(), count);
  EXPECT_TRUE(doc_.m_Line.InUse(ab_));
  EXPECT_FALSE(joined(a_, f_));
}

TEST_F(LineEdits, MergeCollinearLinesFromFarEndToFarEnd) {
  const int e = add_plan_point(doc_, 20, 0);
  const int be = add_plan_line(doc_, b_, e);
  ASSERT_EQ(merge_lines(plan_of(doc_), ab_, be), Outcome::Done);
  EXPECT_FALSE(doc_.m_Line.InUse(ab_));
  EXPECT_FALSE(doc_.m_Line.InUse(be));
  EXPECT_TRUE(joined(a_, e));
  // B stays in the plan although the merged line no longer ends at it; bc still does.
  EXPECT_TRUE(doc_.m_Sokuten.InUse(b_));
}

TEST_F(LineEdits, MergeRefusals) {
  EXPECT_EQ(merge_lines(plan_of(doc_), ab_, ab_), Outcome::Refused);
  // AB and CD have no end in common.
  EXPECT_EQ(merge_lines(plan_of(doc_), ab_, cd_), Outcome::Refused);
  // Merging AB and BC would give a line from A to C, so one that exists already turns the answer
  // into Joined.
  const int ac = add_plan_line(doc_, a_, c_);
  EXPECT_EQ(merge_lines(plan_of(doc_), ab_, bc_), Outcome::Joined);
  doc_.m_Line.DelLine(ac);
  ring_block();
  const int e = add_plan_point(doc_, 20, 0);
  const int be = add_plan_line(doc_, b_, e);
  // Only ab belongs to the block, yet that is enough to refuse the pair, whichever is picked
  // first.
  EXPECT_EQ(merge_lines(plan_of(doc_), be, ab_), Outcome::Refused);
  EXPECT_TRUE(doc_.m_Line.InUse(ab_));
}

TEST_F(LineEdits, CrossingOfTheLinesThroughTwoSegments) {
  const int p = add_plan_point(doc_, 20, 5), q = add_plan_point(doc_, 30, 5), r = add_plan_point(doc_, 20, 8);
  const int pq = add_plan_line(doc_, p, q);
  // PR lies on x = 20 and AB on y = 0. They cross at (20, 0), outside both segments, which shows
  // that the lines are taken as infinite.
  const int pr = add_plan_line(doc_, p, r);
  EXPECT_FALSE(lines_crossing(doc_, ab_, pq));  // parallel
  const std::optional<CPointD> x = lines_crossing(doc_, ab_, pr);
  ASSERT_TRUE(x);
  EXPECT_DOUBLE_EQ(x->x, 20.0);
  EXPECT_DOUBLE_EQ(x->y, 0.0);
  EXPECT_FALSE(lines_crossing(doc_, ab_, bc_));  // B lies there
}

TEST_F(LineEdits, ReEndMovesEveryLineOfThePoint) {
  // With the ends at B moved to C, bc would have both ends at C.
  EXPECT_EQ(re_end_lines(plan_of(doc_), b_, c_), Outcome::Refused);
  // F ends no line, so there is nothing to move.
  EXPECT_EQ(re_end_lines(plan_of(doc_), f_, b_), Outcome::Refused);
  ASSERT_EQ(re_end_lines(plan_of(doc_), b_, f_), Outcome::Done);
  EXPECT_TRUE(joined(a_, f_));
  EXPECT_TRUE(joined(f_, c_));
  EXPECT_FALSE(point_ends_line(doc_, b_));
  // The line keeps its own copy of the end coordinates, which has to follow the new point as well.
  EXPECT_DOUBLE_EQ(doc_.m_Line.GetZokusei(bc_).GetPointSt().y, 3.0);
  ring_block();
  EXPECT_FALSE(re_endable(doc_, a_));
}

TEST_F(LineEdits, RunOfARingBlockPassesFromItsLastLineToItsFirst) {
  const int e = add_plan_point(doc_, 20, 0);
  const int be = add_plan_line(doc_, b_, e);
  EXPECT_TRUE(block_run(doc_, cd_, ab_).empty());
  ring_block(2);
  // The block lists ab, bc, cd, da. From cd at place 2 the run goes on to place 3 and then round
  // to place 0.
  EXPECT_EQ(block_run(doc_, cd_, ab_), (std::vector<int>{cd_, da_, ab_}));
  EXPECT_EQ(block_run(doc_, bc_, bc_), (std::vector<int>{bc_}));
  EXPECT_TRUE(block_run(doc_, bc_, be).empty());
}

TEST_F(LineEdits, LineTypeTakesTheSettingsCoefficient) {
  doc_.m_Inf.m_dReflect[3] = 0.45;
  set_line_type(plan_of(doc_), {ab_, cd_}, 3);
  // Type 10 is stored as 0.
  set_line_type(plan_of(doc_), {bc_}, 10);
  EXPECT_EQ(doc_.m_Line.GetZokusei(ab_).GetHtbl(), 3);
  EXPECT_DOUBLE_EQ(doc_.m_Line.GetZokusei(cd_).GetRf(), 0.45);
  EXPECT_EQ(doc_.m_Line.GetZokusei(bc_).GetHtbl(), 0);
}

TEST_F(LineEdits, AddingToAFullLineTableRefuses) {
  fill_lines(0);
  prompt_.expect(kModelCaption, "線分が登録上限数に達しました", platform::Answer::Ok);
  EXPECT_EQ(add_line_between(plan_of(doc_), a_, f_, drawn_line_attributes()), -1);
}

}  // namespace
