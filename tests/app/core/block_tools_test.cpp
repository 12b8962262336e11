// The line-flag and block tools on the headless view: clicks, right clicks
// and the water-area dialog, with the modes, blocks, line flags and
// candidates they leave.
#include <gtest/gtest.h>

#include <deque>

#include "app/core/view_block_tools.h"
#include "model/command_ids.h"
#include "platform/text.h"
#include "tests/app/core/tool_view_fixture.h"

namespace {

using platform::Answer;
using platform::Buttons;

// A bay on screen: the coast C0 (-60, -60) up to C2 (-60, 60), across to
// C3 (60, 60) and down to C5 (60, -60), lines 0 to 4 with the land on their
// left; the depth line 5 from C1 (-60, 20) to C4 (60, 20); the sea line 6
// from C5 to C0; the island ring 7 to 10 of (-20, -40) (0, -40) (0, -20)
// (-20, -20), counter-clockwise.
class BlockTools : public ToolView {
 protected:
  BlockTools() {
    for (CPointD p : {CPointD{-60, -60}, {-60, 20}, {-60, 60}, {60, 60}, {60, 20}, {60, -60}}) point(p.x, p.y);
    for (int k = 0; k < 5; ++k) line(k, k + 1);
    line(1, 4);
    line(5, 0);
    for (CPointD p : {CPointD{-20, -40}, {0, -40}, {0, -20}, {-20, -20}}) point(p.x, p.y);
    // The remainder closes the ring: at k = 3 the line runs from point 9 back to point 6.
    for (int k = 0; k < 4; ++k) line(6 + k, 6 + (k + 1) % 4);
    equip_block_tools(view_, [this](Suisin& d) {
      // A dialog without a scripted step fails the test and is turned down, since front() on an
      // empty deque is undefined.
      if (suisin_steps_.empty()) {
        ADD_FAILURE() << "unexpected dialog";
        return false;
      }
      // Taken before the step types anything, so these hold what the dialog offered on opening.
      shown_height_ = d.field(Suisin::kIdGroundHeight).text;
      shown_order_ = d.field(Suisin::kIdOrder).text;
      // Moved out first, because pop_front destroys the element and the step is still to be
      // called.
      auto step = std::move(suisin_steps_.front());
      suisin_steps_.pop_front();
      platform::DialogDriver driver(d);
      return step(d, driver);
    });
  }
  void TearDown() override {
    ToolView::TearDown();
    // A step left over means that a dialog the test counted on did not open.
    EXPECT_TRUE(suisin_steps_.empty()) << "dialog steps left";
  }

  // Takes plan coordinates and turns them into client ones for the click.
  void at(double x, double y) { click(client_of(x, y)); }
  int flag(int l) const { return doc_.m_Line.GetZokusei(l).GetFlag(); }
  int shape(int l) const { return doc_.m_Line.GetZokusei(l).GetLineShape(); }
  std::vector<int> flags(int first, int last) const {
    std::vector<int> out;
    for (int l = first; l <= last; ++l) out.push_back(flag(l));
    return out;
  }
  CBlockZokusei block(int b) const { return doc_.m_Block.GetZokusei(b); }
  // The block keeps its name in CP932; it is converted so that it can be compared with the UTF-8
  // literals here.
  std::string name(int b) const { return platform::cp932_to_utf8(block(b).GetString()); }
  int candidates() const { return doc_.m_BlockWork.GetCount(); }
  void answer_water(std::string height, std::string order) {
    // Captured by value, because the step runs when the dialog opens, after this function's
    // parameters are gone.
    suisin_steps_.push_back([=](Suisin&, platform::DialogDriver& d) {
      d.type(Suisin::kIdGroundHeight, height);
      d.type(Suisin::kIdOrder, order);
      return d.ok();
    });
  }
  void cancel_water() {
    suisin_steps_.push_back([](Suisin&, platform::DialogDriver& d) {
      d.cancel();
      return false;
    });
  }

  // The depth line and the sea line set, the coast and the island
  // recognised, by the tools.
  void lines_and_land() {
    // The line flags are set before any land is recognised. While the sea line is ordinary, the
    // coast chain runs on through it and closes into a ring, which would make the bay an island.
    command(ID_SEN_ZOKUSEI_REN);
    at(0, 21);
    prompt_.expect("属性変更", "属性を水深線に変更します", Answer::Ok, Buttons::OkCancel);
    right();
    command(ID_BLOCK_TOJI_SET);
    at(0, -61);
    prompt_.expect("属性変更", "属性を水深ブロック閉じ線に変更します", Answer::Yes, Buttons::YesNo);
    right();
    command(ID_TOOL_BLOCK_K);
    // The first click lies on land, 5 units left of the coast; the second lies inside the island
    // ring, 2 units above its lower edge.
    at(-65, 0);
    at(-10, -38);
  }
  // Both water areas: the deep one of ground -12.0 and order 1, the
  // shallow one of -6.0 and order 2.
  void water_areas() {
    command(ID_TOOL_BLOCK_S);
    at(30, -50);
    // The answer is queued before the right click, which is what opens the dialog. The tool stays
    // on afterwards, so the second area needs no new command.
    answer_water("-12.0", "1");
    right();
    at(30, 50);
    answer_water("-6.0", "2");
    right();
  }

  std::deque<std::function<bool(Suisin&, platform::DialogDriver&)>> suisin_steps_;
  std::string shown_height_, shown_order_;
};

TEST_F(BlockTools, DepthChainStopsAtThreeWayPointsAndASecondClickTakesItBack) {
  command(ID_SEN_ZOKUSEI_REN);
  EXPECT_EQ(tools().m_nToolMode, 400);
  at(0, 21);
  ASSERT_EQ(candidates(), 1);
  EXPECT_EQ(doc_.m_BlockWork.GetZokusei(0).LineNumbers(), std::vector<int>{5});
  at(0, 19);
  EXPECT_EQ(candidates(), 0);
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(BlockTools, DepthChainDrawnBoldYellowInTheRepaint) {
  command(ID_SEN_ZOKUSEI_REN);
  at(0, 21);
  platform::RecordingContext repaint;
  view_.OnDraw(repaint);
  std::size_t yellow = 0;
  // Counting only yellow strokes leaves out whatever else the repaint draws.
  for (const platform::DrawCall& c : repaint.calls_of(platform::DrawCall::Kind::Line))
    if (c.pen.colour == platform::Rgb{255, 255, 0}) ++yellow;
  EXPECT_EQ(yellow, 3u);  // one line, stroked three times
}

TEST_F(BlockTools, DepthChainConfirmedOrDropped) {
  command(ID_SEN_ZOKUSEI_REN);
  at(0, 21);
  prompt_.expect("属性変更", "属性を水深線に変更します", Answer::Cancel, Buttons::OkCancel);
  right();
  // Refusing drops the chain and leaves the tool, so the command is given again below; accepting
  // returns to mode 400, ready for another chain.
  EXPECT_EQ(tools().m_nToolMode, 0);
  EXPECT_EQ(flag(5), 0);
  EXPECT_EQ(candidates(), 0);
  command(ID_SEN_ZOKUSEI_REN);
  at(0, 21);
  prompt_.expect("属性変更", "属性を水深線に変更します", Answer::Ok, Buttons::OkCancel);
  right();
  EXPECT_EQ(tools().m_nToolMode, 400);
  EXPECT_EQ(flag(5), 3);
  EXPECT_EQ(shape(5), 0);
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(BlockTools, ClosingLineSetAndReleased) {
  command(ID_BLOCK_TOJI_SET);
  at(0, -61);
  EXPECT_EQ(tools().m_nSelSenCount, 1);
  prompt_.expect("属性変更", "属性を水深ブロック閉じ線に変更します", Answer::Yes, Buttons::YesNo);
  right();
  EXPECT_EQ(tools().m_nToolMode, 0);
  // The closing line carries the same flag 3 as a depth line, and only the shape tells them apart:
  // 2 here, 0 there. Releasing has to clear both.
  EXPECT_EQ(flag(6), 3);
  EXPECT_EQ(shape(6), 2);
  command(ID_BLOCK_TOJI_RSET);
  at(0, -61);
  prompt_.expect("属性解除", "水深ブロック閉じ線の属性を解除します", Answer::Yes, Buttons::YesNo);
  right();
  EXPECT_EQ(flag(6), 0);
  EXPECT_EQ(shape(6), 0);
}

TEST_F(BlockTools, TerrainFromTheLandSideRunsWithTheLandOnItsLeft) {
  lines_and_land();
  ASSERT_EQ(doc_.m_Block.GetCount(), 2);
  EXPECT_EQ(name(0), "地形");
  EXPECT_EQ(block(0).GetFlag(), 1);
  // The chain is open, so it has six points for five lines. It passes points 1 and 4 without
  // turning into the depth line, and stops at points 0 and 5, where the closing line begins.
  EXPECT_EQ(block(0).PointNumbers(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(block(0).LineNumbers(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(flags(0, 4), std::vector<int>(5, 1));
  EXPECT_EQ(tools().m_nToolMode, 60);
}

TEST_F(BlockTools, TerrainFromTheSeaSideIsTheReversedChain) {
  command(ID_SEN_ZOKUSEI_REN);
  at(0, 21);
  prompt_.expect("属性変更", "属性を水深線に変更します", Answer::Ok, Buttons::OkCancel);
  right();
  command(ID_TOOL_BLOCK_K);
  at(-55, 0);
  ASSERT_EQ(doc_.m_Block.GetCount(), 1);
  // The sea line is still an ordinary line, so the chain runs on through it
  // into a ring around the click: only a ring around it is an island.
  EXPECT_EQ(block(0).GetFlag(), 2);
}

TEST_F(BlockTools, IslandInsideItsRingOutsideRefused) {
  lines_and_land();
  EXPECT_EQ(name(1), "島堤");
  EXPECT_EQ(block(1).GetFlag(), 2);
  // A ring repeats its first point at the end, which makes five numbers for four lines.
  EXPECT_EQ(block(1).PointNumbers(), (std::vector<int>{6, 7, 8, 9, 6}));
  EXPECT_EQ(flags(7, 10), std::vector<int>(4, 2));
  // Releasing the island sets its line flags back to 0, so the same ring can be tried again from
  // outside.
  command(ID_TOOL_BLOCK_R);
  at(-10, -38);
  EXPECT_EQ(flags(7, 10), std::vector<int>(4, 0));
  command(ID_TOOL_BLOCK_K);
  prompt_.expect("ブロック認識", "島堤ブロック中心点が海側になりました！", Answer::Ok);
  // This click is 2 units below the ring's lower edge, on the water side. The refusal must leave
  // the terrain as the only block and the ring's lines unflagged.
  at(-10, -42);
  EXPECT_EQ(doc_.m_Block.GetCount(), 1);
  EXPECT_EQ(flags(7, 10), std::vector<int>(4, 0));
}

TEST_F(BlockTools, WaterAreasConfirmedTogetherWithTheLastValuesNextTime) {
  lines_and_land();
  command(ID_TOOL_BLOCK_S);
  at(30, -50);
  EXPECT_EQ(candidates(), 1);
  // A second click elsewhere in the same area withdraws the candidate, so the area is picked once
  // more before both are confirmed.
  at(35, -45);
  EXPECT_EQ(candidates(), 0);
  at(30, -50);
  at(30, 50);
  ASSERT_EQ(candidates(), 2);
  // One dialog serves both candidates. The height is rounded to one decimal, so -3.46 is stored as
  // -3.5 and the name becomes "-3.5m".
  answer_water("-3.46", "2");
  right();
  // The first dialog of a session offers a height of 0.0 and an order of 1.
  EXPECT_EQ(shown_height_, "0.0");
  EXPECT_EQ(shown_order_, "1");
  ASSERT_EQ(doc_.m_Block.GetCount(), 4);
  for (int b : {2, 3}) {
    EXPECT_EQ(name(b), "-3.5m");
    EXPECT_EQ(block(b).GetNS_no(), 2);
    EXPECT_DOUBLE_EQ(block(b).GetDep(), -3.5);
    EXPECT_EQ(block(b).GetFlag(), 3);
  }
  EXPECT_EQ(tools().m_nToolMode, 65);
  command(ID_TOOL_BLOCK_S);
  at(30, -50);  // inside a water area already: refused
  EXPECT_EQ(candidates(), 0);
}

TEST_F(BlockTools, WaterAreaDialogShowsTheLastValues) {
  lines_and_land();
  command(ID_TOOL_BLOCK_S);
  at(30, -50);
  answer_water("-3.5", "2");
  right();
  at(30, 50);
  answer_water("-3.5", "2");
  right();
  // The recorded values come from the second dialog, so they show that it opened with the answer
  // given to the first.
  EXPECT_EQ(shown_height_, "-3.5");
  EXPECT_EQ(shown_order_, "2");
}

TEST_F(BlockTools, WaterAreaOrderOutsideItsRangeIsRefusedByTheDialog) {
  lines_and_land();
  command(ID_TOOL_BLOCK_S);
  at(30, -50);
  // 100 is one above the range, so ok() fails and the dialog stays open; the step has to cancel it
  // itself. The message is queued first because ok() raises it.
  suisin_steps_.push_back([this](Suisin&, platform::DialogDriver& d) {
    d.type(Suisin::kIdOrder, "100");
    prompt_.expect("設定", "1 から 99 の整数を入力してください。", Answer::Ok);
    EXPECT_FALSE(d.ok());
    d.cancel();
    return false;
  });
  right();
  // Only the terrain and the island remain, and the tool has been left.
  EXPECT_EQ(doc_.m_Block.GetCount(), 2);
  EXPECT_EQ(tools().m_nToolMode, 0);
}

TEST_F(BlockTools, RingOfDepthLinesOnlyIsRefusedSilently) {
  for (CPointD p : {CPointD{80, -80}, {100, -80}, {100, -60}, {80, -60}}) point(p.x, p.y);
  for (int k = 0; k < 4; ++k) {
    // The fixture already made points 0 to 9, so this separate ring uses points 10 to 13.
    const int l = line(10 + k, 10 + (k + 1) % 4);
    // The record is a local copy; the flag reaches the document only through SetZokusei.
    CLineZokusei record = doc_.m_Line.GetZokusei(l);
    record.SetFlag(3);
    doc_.m_Line.SetZokusei(l, record);
  }
  command(ID_TOOL_BLOCK_S);
  at(90, -70);
  EXPECT_EQ(candidates(), 0);
}

TEST_F(BlockTools, ReleasesKeepWhatWaterAreasUse) {
  lines_and_land();
  water_areas();
  command(ID_TOOL_BLOCK_R);
  // The terrain borders both water areas, so its release is refused and its line flags stay at 1
  // until those areas are gone.
  prompt_.expect("ブロック解除", "水域ブロックで使用されているため解除できません", Answer::Ok);
  at(-65, 0);
  EXPECT_EQ(doc_.m_Block.GetCount(), 4);
  EXPECT_EQ(flags(0, 4), std::vector<int>(5, 1));
  command(ID_TOOL_BLOCK_MR);
  at(-65, 0);  // nearest a terrain block's reference point: nothing
  EXPECT_EQ(doc_.m_Block.GetCount(), 4);
  command(ID_SEN_ZOKUSEI_TAN);
  at(0, 21);  // the depth line of both water areas is not taken
  EXPECT_EQ(candidates(), 0);
  command(ID_BLOCK_TOJI_RSET);
  at(0, -61);  // nor the closing line of the deep one
  EXPECT_EQ(tools().m_nSelSenCount, 0);
  command(ID_TOOL_BLOCK_MR);
  // With both water areas removed, the terrain release that was refused above goes through. The
  // depth line keeps its flag 3, since releasing blocks does not undo it.
  at(30, 50);
  at(30, -50);
  EXPECT_EQ(doc_.m_Block.GetCount(), 2);
  command(ID_TOOL_BLOCK_R);
  at(-65, 0);
  EXPECT_EQ(flags(0, 4), std::vector<int>(5, 0));
  EXPECT_EQ(flag(5), 3);
}

TEST_F(BlockTools, WaterAreaEditNewOutlineMovesTheBlockToTheEnd) {
  lines_and_land();
  water_areas();
  command(ID_TOOL_BLOCK_H);
  at(30, -50);
  EXPECT_EQ(tools().m_nToolMode, 411);
  EXPECT_EQ(tools().m_nPickBlk, 2);
  EXPECT_EQ(tools().m_nSelSenCount, 4);
  at(50, -40);
  EXPECT_EQ(candidates(), 1);
  answer_water("-11.0", "1");
  right();
  EXPECT_EQ(tools().m_nToolMode, 410);
  ASSERT_EQ(doc_.m_Block.GetCount(), 4);
  // The edited block is taken out and added again at the end, so the shallow area moves from index
  // 3 to 2. Code that holds a block index across an edit must look it up again.
  EXPECT_EQ(name(3), "-11.0m");
  // The click passes through client coordinates, so the point is compared within half a unit.
  EXPECT_NEAR(block(3).GetPoint().x, 50.0, 0.5);
  EXPECT_NEAR(block(3).GetPoint().y, -40.0, 0.5);
  EXPECT_EQ(name(2), "-6.0m");
  EXPECT_EQ(candidates(), 0);
}

TEST_F(BlockTools, WaterAreaEditCancelKeepsTheReferencePoint) {
  lines_and_land();
  water_areas();
  // Copied before the edit, because the click at (50, -40) proposes a new reference point that
  // cancelling has to discard.
  const CPointD before = block(2).GetPoint();
  command(ID_TOOL_BLOCK_H);
  at(30, -50);
  at(50, -40);
  cancel_water();
  right();
  EXPECT_EQ(tools().m_nToolMode, 410);
  EXPECT_DOUBLE_EQ(block(2).GetPoint().x, before.x);
  EXPECT_DOUBLE_EQ(block(2).GetPoint().y, before.y);
  EXPECT_EQ(name(2), "-12.0m");
  EXPECT_EQ(candidates(), 0);
  EXPECT_EQ(tools().m_nSelSenCount, 0);
}

TEST_F(BlockTools, WaterAreaToggleHasItsCheckMark) {
  EXPECT_FALSE(view_.commands().query(ID_DSP_SUISIN).checked);
  command(ID_DSP_SUISIN);
  EXPECT_TRUE(view_.commands().query(ID_DSP_SUISIN).checked);
  EXPECT_EQ(tools().m_bDspSuisin, 1);
}

}  // namespace
