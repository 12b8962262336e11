/*
 * Checks the tables of survey points and of lines, each with 10000 numbered slots. Deleting frees
 * a slot without moving the others, so numbers held elsewhere stay valid, and the next addition to
 * the point table takes the lowest free slot. GetCount tells how many slots are in use, not the
 * highest number. Records travel by value, and the nearest searches differ in how they break ties:
 * points to the lower number, lines to the higher.
 */
#include <gtest/gtest.h>

#include "editing/edits/point_adjacency.h"
#include "model/plan/line.h"
#include "model/plan/model_messages.h"
#include "model/plan/sokuten.h"
#include "platform/headless/scripted_prompt.h"

namespace {

TEST(Sokuten, AddTakesTheLowestFreeSlot) {
  CSokuten table;
  EXPECT_EQ(table.AddSokuten(1, 1, 0, 0, ""), 0);
  EXPECT_EQ(table.AddSokuten(2, 2, 0, 0, ""), 1);
  EXPECT_TRUE(table.DelSokuten(0));
  EXPECT_EQ(table.GetCount(), 1);
  EXPECT_EQ(table.AddSokuten(3, 3, 0, 0, ""), 0);
  // Point 1 keeps its number although slot 0 was freed and filled again.
  EXPECT_EQ(table.GetZokusei(1).GetPoint().x, 2);
  EXPECT_EQ(table.GetCount(), 2);
}

TEST(Sokuten, DeletingAFreeSlotKeepsTheCount) {
  CSokuten table;
  table.AddSokuten(1, 1, 0, 0, "");
  // Deleting a slot that is already free succeeds but must not lower the count; only numbers
  // outside 0 to 9999 are refused.
  EXPECT_TRUE(table.DelSokuten(5));
  EXPECT_TRUE(table.DelSokuten(0));
  EXPECT_TRUE(table.DelSokuten(0));
  EXPECT_EQ(table.GetCount(), 0);
  EXPECT_FALSE(table.DelSokuten(10000));
  EXPECT_FALSE(table.DelSokuten(-1));
}

TEST(Sokuten, RecordsTravelByValue) {
  CSokuten table;
  const int n = table.AddSokuten(1, 2, 3, 4, "A");
  CSokutenZokusei copy = table.GetZokusei(n);
  EXPECT_EQ(copy.m_strLabel, "A");
  EXPECT_EQ(copy.m_nPlotMark, 4);
  copy.SetPoint(9, 9);
  EXPECT_EQ(table.GetZokusei(n).GetPoint().x, 1);
  table.SetZokusei(n, copy);
  EXPECT_EQ(table.GetZokusei(n).GetPoint().x, 9);
  // Reading outside the table gives a record with pen -1 instead of failing.
  EXPECT_EQ(table.GetZokusei(-1).GetPenNo(), -1);
  EXPECT_FALSE(table.SetZokusei(10000, copy));
}

TEST(Sokuten, NearestSearchesBreakTiesToTheLowerNumber) {
  CSokuten table;
  table.AddSokuten(-1, 0, 0, 0, "");
  table.AddSokuten(1, 0, 0, 0, "");
  EXPECT_EQ(table.SelSokuten(0, 0), 0);
  EXPECT_EQ(table.SelSokuten(0.1, 0), 1);
  // The limit itself is excluded: both points are exactly 1 away, so 1.0 finds none and 1.0001
  // finds point 0.
  EXPECT_EQ(table.GosaSokuten(0, 0, 1.0), -1);
  EXPECT_EQ(table.GosaSokuten(0, 0, 1.0001), 0);
  EXPECT_EQ(CSokuten().SelSokuten(0, 0), -1);
}

TEST(Sokuten, ChkSokutenFindsPointsCloserThanATenth) {
  CSokuten table;
  table.AddSokuten(0.0, 0.0, 0, 0, "");
  EXPECT_EQ(table.ChkSokuten(0.09, 0.0), 0);
  EXPECT_EQ(table.ChkSokuten(0.0, -0.09), 0);
  EXPECT_EQ(table.ChkSokuten(0.1, 0.0), -1);
  EXPECT_EQ(table.ChkSokuten(0.0, -0.1), -1);
  // Each offset is below 0.1, so a test per axis would accept this point; the straight distance
  // has to be used.
  EXPECT_EQ(table.ChkSokuten(0.06, 0.08), -1);  // 0.1 on the diagonal
}

// A point holds up to eight line numbers, here 10 to 17, and reading past the count gives -1.
TEST(Sokuten, NinthLineAtAPointIsRefused) {
  PointLines p;
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(p.SetLineNo(10 + k));
  EXPECT_FALSE(p.SetLineNo(99));
  EXPECT_EQ(p.GetLineCnt(), 8);
  EXPECT_EQ(p.GetLineNo(7), 17);
  EXPECT_EQ(p.GetLineNo(8), -1);
  p.RsetLineCnt();
  EXPECT_EQ(p.GetLineCnt(), 0);
  EXPECT_EQ(p.GetLineNo(0), -1);
}

TEST(Sokuten, FullTableRefusesWithItsMessageAndGoesOn) {
  platform::ScriptedPrompt prompt;
  prompt.expect(kModelCaption, "点が登録上限数に達しました", platform::Answer::Ok);
  CSokuten table;
  table.SetPrompt(&prompt);
  for (int i = 0; i < 10000; ++i) ASSERT_EQ(table.AddSokuten(i, 0, 0, 0, ""), i);
  EXPECT_EQ(table.AddSokuten(0, 1, 0, 0, ""), -1);
  EXPECT_EQ(table.GetCount(), 10000);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  // A freed slot makes the full table usable again, and the new point takes exactly that number.
  table.DelSokuten(77);
  EXPECT_EQ(table.AddSokuten(0, 1, 0, 0, ""), 77);
}

TEST(Line, AddFillsEverySlotFieldAndCounts) {
  CLine table;
  EXPECT_EQ(table.Add_Line(0, 0, 10, 0, 1, 2, 3, 0.5, 0.25, 1, 4, 5), 0);
  const CLineZokusei l = table.GetZokusei(0);
  EXPECT_EQ(l.GetPointEd().x, 10);
  EXPECT_EQ(l.GetPenNo(), 1);
  EXPECT_EQ(l.GetLineShape(), 2);
  EXPECT_EQ(l.GetHtbl(), 3);
  EXPECT_EQ(l.GetRf(), 0.5);
  EXPECT_EQ(l.GetKt(), 0.25);
  EXPECT_EQ(l.GetFlag(), 1);
  EXPECT_EQ(l.GetPnoSt(), 4);
  EXPECT_EQ(l.GetPnoEd(), 5);
  EXPECT_EQ(table.GetCount(), 1);
  table.DelLine(0);
  // The second deletion must not take the count below zero.
  table.DelLine(0);
  EXPECT_EQ(table.GetCount(), 0);
  // A freed slot reads end point 0, which is also a valid point number, so the point numbers alone
  // do not show that it is free.
  EXPECT_EQ(table.GetZokusei(0).GetPnoEd(), 0);
  EXPECT_EQ(table.GetZokusei(0).GetPenNo(), -1);
}

TEST(Line, ChkLineMatchesEitherDirection) {
  CLine table;
  table.Add_Line(0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 3, 5);
  // Here -1 means that the two points are already joined and 0 that they are not, the reverse of
  // ChkSokuten, where -1 means nothing was found.
  EXPECT_EQ(table.ChkLine(5, 3), -1);
  EXPECT_EQ(table.ChkLine(3, 5), -1);
  EXPECT_EQ(table.ChkLine(3, 4), 0);
  table.DelLine(0);
  EXPECT_EQ(table.ChkLine(5, 3), 0);
}

TEST(Line, NearestLineBreaksTiesToTheHigherNumber) {
  CLine table;
  table.Add_Line(0, -1, 10, -1, 0, 0, 0, 0, 0, 0, 0, 1);  // below the point
  table.Add_Line(0, 1, 10, 1, 0, 0, 0, 0, 0, 3, 2, 3);    // above, depth line
  // Both lines are 1 away, so the higher number wins.
  EXPECT_EQ(table.SelLine(5, 0), 1);
  EXPECT_EQ(table.SelLine(5, -0.5), 0);
  // SelLine2 passes lines of flag 0 by.
  EXPECT_EQ(table.SelLine2(5, -0.9), 1);
  EXPECT_EQ(CLine().SelLine(0, 0), -1);
}

TEST(Line, NearestLineMeasuresBeyondTheEndsToTheNearerEnd) {
  CLine table;
  table.Add_Line(0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 1);   // 0: (20, 0) is 10 past its end
  table.Add_Line(20, 3, 20, 3, 0, 0, 0, 0, 0, 0, 2, 2);  // 1: zero length, 3 away
  table.Add_Line(14, 8, 14, 20, 0, 0, 0, 0, 0, 0, 3, 4); // 2: nearest end 10 away
  EXPECT_EQ(table.SelLine(20, 0), 1);
  table.DelLine(1);
  EXPECT_EQ(table.SelLine(20, 0), 2);
}

TEST(Line, FullTableRefusesWithItsMessage) {
  platform::ScriptedPrompt prompt;
  prompt.expect(kModelCaption, "線分が登録上限数に達しました", platform::Answer::Ok);
  CLine table;
  table.SetPrompt(&prompt);
  for (int i = 0; i < 10000; ++i) ASSERT_EQ(table.Add_Line(0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1), i);
  EXPECT_EQ(table.Add_Line(0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1), -1);
  EXPECT_EQ(table.GetCount(), 10000);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

}  // namespace
