// The block and line-flag edits over the document, without a view.
#include <gtest/gtest.h>

#include "editing/edits/block_recognition.h"
#include "editing/edits/block_release.h"
#include "editing/edits/line_flag_edits.h"
#include "editing/edits/point_adjacency.h"
#include "editing/edits/suisin_dialog.h"
#include "editing/edits/water_area_edits.h"
#include "model/plan/model_messages.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/editing/plan_builder.h"
#include "tests/owned_parts.h"

namespace {

// A bay: points 0 (0, 0), 1 (0, 20), 2 (0, 40), 3 (40, 40), 4 (40, 20),
// 5 (40, 0); the coast lines 0 to 4 from point k to point k + 1 with the
// land on their left, the depth line 5 from point 1 to point 4, the mouth 6
// from point 5 to point 0.
class BlockEdits : public ::testing::Test {
 protected:
  // The document gets the prompt's address, so its messages arrive where the tests expect them.
  BlockEdits() : doc_(&prompt_) {
    doc_.OnNewDocument();
    for (CPointD p : {CPointD{0, 0}, {0, 20}, {0, 40}, {40, 40}, {40, 20}, {40, 0}}) add_plan_point(doc_, p.x, p.y);
    for (int k = 0; k < 5; ++k) add_plan_line(doc_, k, k + 1);   // coast 0..4
    add_plan_line(doc_, 1, 4);                                  // depth 5
    add_plan_line(doc_, 5, 0);                                  // mouth 6
  }
  // Fails a test whose expected message never came up, so the tests need not check this
  // themselves.
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }
  void set(int line, int flag, int shape = 0) {
    // This is a copy of the line's attributes; the changes reach the document only through
    // SetZokusei.
    CLineZokusei l = doc_.m_Line.GetZokusei(line);
    l.SetFlag(flag);
    l.SetLineShape(shape);
    doc_.m_Line.SetZokusei(line, l);
  }
  int flag(int line) const { return doc_.m_Line.GetZokusei(line).GetFlag(); }
  // Depth line and mouth flagged, the coast a terrain block, both water
  // areas blocks.
  void whole_plan() {
    set(5, 3);
    set(6, 3, 2);
    // The adjacency depends on the flags at the time it is built, so it comes after set(). It is
    // built again below because recognising the land block flags the coast, which the water areas
    // then follow.
    rebuild_point_adjacency(adjacency_, doc_.m_Line, LinesFollowed::NotDepth);
    ASSERT_EQ(recognise_land_block(plan_of(doc_), adjacency_, {-1, 10}).outcome, LandBlockRecognised::Outcome::Terrain);
    rebuild_point_adjacency(adjacency_, doc_.m_Line, LinesFollowed::Flagged);
    // The depth line at y = 20 divides the bay: (20, 10) falls in the part towards the mouth and
    // (20, 30) in the inner part.
    ASSERT_EQ(add_water_candidate(doc_, adjacency_, candidates_, {20, 10}), WaterCandidate::Added);
    ASSERT_EQ(add_water_candidate(doc_, adjacency_, candidates_, {20, 30}), WaterCandidate::Added);
    // Confirming moves the candidates into the document, which then holds three blocks, one land
    // block and two water areas, and leaves the candidate list empty.
    ASSERT_TRUE(confirm_water_candidates(plan_of(doc_), candidates_, -4.0, 1));
  }

  // Declared before the document that points to it: members are destroyed in reverse order, so the
  // prompt is still there when the document goes.
  platform::ScriptedPrompt prompt_;
  CVORN_WINDoc doc_;
  // The tool's candidate list and the lines it follows.
  CBlock candidates_;
  PointAdjacency adjacency_;
};

TEST_F(BlockEdits, DepthReleaseLeavesTheLinesOfWaterAreas) {
  whole_plan();
  // A second depth line from (40, 20) out to (60, 20), chained to the
  // water areas' depth line through point 4.
  const int far = add_plan_point(doc_, 60, 20);
  const int extra = add_plan_line(doc_, 4, far, 3);
  // The new line is not in the adjacency whole_plan() left, so it is built again before the chain
  // is followed.
  rebuild_point_adjacency(adjacency_, doc_.m_Line, LinesFollowed::Depth);
  ASSERT_TRUE(takes_line(doc_, LineFlagEdit::DepthRelease, extra));
  // The same kind of line is refused here because the water areas are bounded by it.
  EXPECT_FALSE(takes_line(doc_, LineFlagEdit::DepthRelease, 5));
  ASSERT_TRUE(toggle_depth_chain(doc_, adjacency_, candidates_, extra));
  apply_depth_chains(plan_of(doc_), candidates_, LineFlagEdit::DepthRelease);
  EXPECT_EQ(flag(extra), 0);
  EXPECT_EQ(flag(5), 3) << "the water areas' depth line";
  EXPECT_EQ(flag(6), 3) << "the closing line";
}

TEST_F(BlockEdits, AFullBlockListGivesTheModelsMessageAndFlagsNothing) {
  set(5, 3);
  set(6, 3, 2);
  // The fillers have no points or lines and lie at (900, 900), far from the click, so they only
  // use up the places in the list.
  for (int b = 0; b < CBlock::kCapacity; ++b) doc_.m_Block.Add_Block(900, 900, "", 2, -1, 1.0, nullptr, nullptr, 0, 0, {}, {});
  doc_.m_Block.SetPrompt(&prompt_);
  rebuild_point_adjacency(adjacency_, doc_.m_Line, LinesFollowed::NotDepth);
  prompt_.expect(kModelCaption, "ブロックが登録上限数に達しました", platform::Answer::Ok);
  EXPECT_EQ(recognise_land_block(plan_of(doc_), adjacency_, {-1, 10}).outcome, LandBlockRecognised::Outcome::ListFull);
  // A coast flagged without a block to hold it could not be released again, so a full list must
  // leave each coast line at 0.
  for (int l = 0; l < 5; ++l) EXPECT_EQ(flag(l), 0) << l;
}

TEST_F(BlockEdits, ConfirmingMoreCandidatesThanTheListHoldsAddsNone) {
  whole_plan();
  // Leaves one free place for two candidates. Adding the first and failing on the second would
  // also end in a false result, so the counts below check that neither was added.
  while (doc_.m_Block.GetCount() < CBlock::kCapacity - 1)
    doc_.m_Block.Add_Block(900, 900, "", 2, -1, 1.0, nullptr, nullptr, 0, 0, {}, {});
  candidates_.Add_Block(1, 1, "", 3, 0, 0.0, nullptr, nullptr, 0, 0, {}, {});
  candidates_.Add_Block(2, 2, "", 3, 0, 0.0, nullptr, nullptr, 0, 0, {}, {});
  doc_.m_Block.SetPrompt(&prompt_);
  prompt_.expect(kModelCaption, "ブロックが登録上限数に達しました", platform::Answer::Ok);
  EXPECT_FALSE(confirm_water_candidates(plan_of(doc_), candidates_, -1.0, 1));
  EXPECT_EQ(doc_.m_Block.GetCount(), CBlock::kCapacity - 1);
  EXPECT_EQ(candidates_.GetCount(), 2) << "the candidates stay";
}

TEST_F(BlockEdits, ALandBlockUsedByAWaterAreaStays) {
  whole_plan();
  // The water areas are bounded by the coast of this block, so the land cannot go before them.
  // Once both are released the same call succeeds and the coast lines return to 0.
  EXPECT_EQ(release_block(plan_of(doc_), {-1, 10}, BlockKind::Land), BlockReleased::UsedByWaterArea);
  EXPECT_EQ(doc_.m_Block.GetCount(), 3);
  // The kind must match as well: the click lies in the land block, and no water area is found
  // there.
  EXPECT_EQ(release_block(plan_of(doc_), {-1, 10}, BlockKind::WaterArea), BlockReleased::Nothing);
  EXPECT_EQ(release_block(plan_of(doc_), {20, 10}, BlockKind::WaterArea), BlockReleased::Released);
  EXPECT_EQ(release_block(plan_of(doc_), {20, 30}, BlockKind::WaterArea), BlockReleased::Released);
  EXPECT_EQ(release_block(plan_of(doc_), {-1, 10}, BlockKind::Land), BlockReleased::Released);
  for (int l = 0; l < 5; ++l) EXPECT_EQ(flag(l), 0) << l;
}

TEST_F(BlockEdits, ALineHeldByTwoLandBlocksKeepsItsFlagWhenOneGoes) {
  set(5, 3);
  set(6, 3, 2);
  rebuild_point_adjacency(adjacency_, doc_.m_Line, LinesFollowed::NotDepth);
  ASSERT_EQ(recognise_land_block(plan_of(doc_), adjacency_, {-1, 10}).outcome, LandBlockRecognised::Outcome::Terrain);
  // A second block over the same coast, as an older plan may hold.
  const CBlockZokusei first = doc_.m_Block.GetZokusei(0);
  // The second block takes its numbers and counts from `first`, a copy held by value, so adding to
  // the list does not disturb the source.
  doc_.m_Block.Add_Block(-1, 30, first.GetString(), 1, -1, 1.0, first.PointNumbers().data(), first.LineNumbers().data(),
                         first.GetCountP(), first.GetCountL(), first.GetSTan(), first.GetETan());
  EXPECT_EQ(release_block(plan_of(doc_), {-1, 10}, BlockKind::Land), BlockReleased::Released);
  // The remaining block still needs these lines; a release that cleared the flags without looking
  // at other blocks would leave its outline unflagged.
  for (int l = 0; l < 5; ++l) EXPECT_EQ(flag(l), 1) << l;
}

TEST(ClickSide, LeftOfTheLinesDirection) {
  CLineZokusei line;
  line.SetPointSt(0, 0);
  line.SetPointEd(10, 0);
  // From (0, 0) to (10, 0) the cross product with (5, 1) is 10 * 1 - 0 * 5 = 10, and positive
  // means left. With the ends swapped the same side becomes the right.
  EXPECT_TRUE(click_on_left(line, {5, 1}));
  EXPECT_FALSE(click_on_left(line, {5, -1}));
  line.SetPointSt(10, 0);
  line.SetPointEd(0, 0);
  EXPECT_TRUE(click_on_left(line, {5, -1}));
  EXPECT_FALSE(click_on_left(line, {5, 1}));
}

TEST(SuisinDialog, GroundHeightShownWithOneDecimalAndTakenAsShown) {
  platform::ScriptedPrompt prompt;
  Suisin dialog(prompt);
  dialog.m_dGroundHeight = -3.5;
  dialog.m_nOrder = 2;
  // Opening fills the fields from the members, so the values are set before it.
  dialog.Open();
  platform::DialogDriver d(dialog);
  EXPECT_EQ(d.shown(Suisin::kIdGroundHeight), "-3.5");
  EXPECT_EQ(d.shown(Suisin::kIdOrder), "2");
  d.type(Suisin::kIdGroundHeight, "-3.26");
  // The field is rounded as soon as it is typed in, and OK takes the rounded -3.3, so the user
  // never gets a height other than the one shown.
  EXPECT_EQ(d.shown(Suisin::kIdGroundHeight), "-3.3");
  ASSERT_TRUE(d.ok());
  EXPECT_DOUBLE_EQ(dialog.m_dGroundHeight, -3.3);
  EXPECT_EQ(dialog.m_nOrder, 2);
}

TEST(SuisinDialog, OrderOutsideOneToNinetyNineIsRefused) {
  // 0 and 100 lie just outside the range; 1.5 lies inside it but is not an integer.
  for (const char* order : {"0", "100", "1.5"}) {
    platform::ScriptedPrompt prompt;
    Suisin dialog(prompt);
    dialog.Open();
    platform::DialogDriver d(dialog);
    d.type(Suisin::kIdOrder, order);
    prompt.expect("設定", "1 から 99 の整数を入力してください。", platform::Answer::Ok);
    EXPECT_FALSE(d.ok()) << order;
    EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  }
}

TEST(SuisinDialog, NamesAreBoundedForAnyHeight) {
  EXPECT_EQ(water_area_name(-3.46), "-3.5m");
  EXPECT_EQ(water_area_name(0.0), "0.0m");
  // Written out in full this height would have some 300 digits; the name has to stay under 32
  // characters and still end in its unit.
  const std::string huge = water_area_name(-1e300);
  EXPECT_LT(huge.size(), 32u);
  EXPECT_EQ(huge.back(), 'm');
}

}  // namespace
