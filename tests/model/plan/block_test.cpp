/*
 * Checks the list of blocks, each holding its own copies of point and line numbers, a flag and two
 * end positions. Records are read and written by value through GetZokusei and SetZokusei, and a
 * block's index moves when an earlier one is deleted. The searches pick a block by its reference
 * position, by its ends or by a line number, and give -1 when nothing fits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/plan/block.h"
#include "model/plan/model_messages.h"
#include "platform/headless/scripted_prompt.h"

namespace {

// The reference position lies at (x, 0), and the counts come from the vectors, so an empty vector
// passes a count of 0.
int add_test_block(CBlock& list, double x, int flag, const std::vector<int>& points,
             const std::vector<int>& lines, CPointD first = {}, CPointD last = {}) {
  return list.Add_Block(x, 0, "B", flag, flag == 3 ? 1 : -1, 1.0, points.data(), lines.data(),
                        static_cast<int>(points.size()), static_cast<int>(lines.size()), first, last);
}

TEST(Block, AddKeepsCopiesOfTheNumbers) {
  CBlock list;
  std::vector<int> points = {1, 2, 3};
  std::vector<int> lines = {7, 8};
  EXPECT_EQ(add_test_block(list, 5, 1, points, lines, {1, 1}, {3, 3}), 0);
  // Changing the caller's array after the call shows that the block does not refer to it.
  points[0] = 99;
  const CBlockZokusei b = list.GetZokusei(0);
  EXPECT_EQ(b.PointNumbers(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(b.LineNumbers(), (std::vector<int>{7, 8}));
  int out[3] = {};
  EXPECT_EQ(b.GetPointNo(out), 0);
  EXPECT_EQ(out[2], 3);
  EXPECT_EQ(b.GetSTan().x, 1);
  EXPECT_EQ(b.GetETan().y, 3);
  EXPECT_EQ(b.GetString(), "B");
}

TEST(Block, DeleteMovesTheLaterBlocksDownWithTheirArrays) {
  CBlock list;
  add_test_block(list, 0, 1, {0}, {10});
  add_test_block(list, 1, 2, {1, 2}, {11, 12});
  add_test_block(list, 2, 3, {3, 4, 5}, {13, 14, 15});
  EXPECT_TRUE(list.Del_Block(0));
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetZokusei(0).GetFlag(), 2);
  EXPECT_EQ(list.GetZokusei(0).LineNumbers(), (std::vector<int>{11, 12}));
  EXPECT_EQ(list.GetZokusei(1).PointNumbers(), (std::vector<int>{3, 4, 5}));
  // Two blocks are left, so index 2 is now past the end.
  EXPECT_FALSE(list.Del_Block(2));
}

TEST(Block, ChangedCopyReplacesTheEntryOnlyWhenSetBack) {
  CBlock list;
  add_test_block(list, 0, 1, {0, 1}, {10});
  CBlockZokusei copy = list.GetZokusei(0);
  const int lines[] = {20, 21, 22};
  copy.SetLineNo(3, lines);
  EXPECT_EQ(list.GetZokusei(0).GetCountL(), 1);
  EXPECT_TRUE(list.SetZokusei(0, copy));
  EXPECT_EQ(list.GetZokusei(0).LineNumbers(), (std::vector<int>{20, 21, 22}));
  // Emptying the copy after it was set back must leave the stored three lines alone.
  copy.Del_LineNo();
  EXPECT_EQ(list.GetZokusei(0).GetCountL(), 3);
  EXPECT_FALSE(list.SetZokusei(1, copy));
}

TEST(Block, SelBlockPicksTheNearestReferenceLowerOnTies) {
  CBlock list;
  EXPECT_EQ(list.Sel_Block(0, 0), -1);
  add_test_block(list, -2, 1, {}, {});
  add_test_block(list, 2, 1, {}, {});
  add_test_block(list, 5, 1, {}, {});
  // Blocks 0 and 1 are both 2 away and the lower index wins; the last search shows that distance
  // has no upper limit.
  EXPECT_EQ(list.Sel_Block(0, 0), 0);
  EXPECT_EQ(list.Sel_Block(4, 0), 2);
  EXPECT_EQ(list.Sel_Block(1e12, 0), 2);
}

TEST(Block, SelTanSkipsIslandsAndPrefersTheFirstEndOnTies) {
  CBlock list;
  add_test_block(list, 0, 2, {1, 2}, {}, {0, 0}, {0, 0});    // island: never an end
  add_test_block(list, 0, 1, {3, 4, 5}, {}, {-1, 0}, {1, 0});
  CPointD end;
  int which = 0;
  int point = 0;
  // Both ends of block 1 are 1 away, so the first wins and brings the first point number, 3. From
  // x = 0.5 the last end is nearer and brings the last number, 5.
  EXPECT_EQ(list.Sel_Tan(0, 0, end, which, point), 1);
  EXPECT_EQ(which, 1);
  EXPECT_EQ(point, 3);
  EXPECT_EQ(end.x, -1);
  EXPECT_EQ(list.Sel_Tan(0.5, 0, end, which, point), 1);
  EXPECT_EQ(which, 2);
  EXPECT_EQ(point, 5);
  CBlock islands;
  add_test_block(islands, 0, 2, {1}, {});
  EXPECT_EQ(islands.Sel_Tan(0, 0, end, which, point), -1);
}

TEST(Block, SelBlockLineFindsTheLastTerrainOrIslandBlock) {
  CBlock list;
  add_test_block(list, 0, 1, {}, {4, 5});
  add_test_block(list, 0, 3, {}, {5, 6});  // water area: not a candidate
  add_test_block(list, 0, 0, {}, {5});     // working chain: not a candidate
  EXPECT_EQ(list.Sel_Block_Line(5), 0);
  EXPECT_EQ(list.Sel_Block_Line(6), -1);
  EXPECT_EQ(list.Sel_Block_Line(9), -1);
  add_test_block(list, 0, 2, {}, {4});
  EXPECT_EQ(list.Sel_Block_Line(4), 3);
}

TEST(Block, FullListRefusesWithItsMessage) {
  platform::ScriptedPrompt prompt;
  prompt.expect(kModelCaption, "ブロックが登録上限数に達しました", platform::Answer::Ok);
  CBlock list;
  list.SetPrompt(&prompt);
  // The 500 additions must stay silent, since the prompt expects a single message, for the one
  // after them.
  for (int i = 0; i < 500; ++i) ASSERT_EQ(add_test_block(list, i, 1, {i}, {i}), i);
  EXPECT_EQ(add_test_block(list, 0, 1, {1}, {1}), -1);
  EXPECT_EQ(list.GetCount(), 500);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST(Block, AddRefusesCountsWithoutNumbers) {
  CBlock list;
  EXPECT_EQ(list.Add_Block(0, 0, "", 1, -1, 1, nullptr, nullptr, 2, 0, {}, {}), -1);
  EXPECT_EQ(list.Add_Block(0, 0, "", 1, -1, 1, nullptr, nullptr, -1, 0, {}, {}), -1);
  EXPECT_EQ(list.GetCount(), 0);
  // Null arrays are accepted as long as both counts are 0.
  EXPECT_EQ(list.Add_Block(0, 0, "", 1, -1, 1, nullptr, nullptr, 0, 0, {}, {}), 0);
}

}  // namespace
