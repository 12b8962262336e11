/*
 * Checks the four zone lists, whose entries name a block and, depending on the list, carry copied
 * point, line or mesh node numbers. Each list is filled by Add_Block, read by value and emptied
 * through SetCount. A refused addition returns false and leaves the count as it was.
 */
#include "model/plan/zone_lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ZoneLists, EntriesStartWithTheirDefaults) {
  EXPECT_EQ(CBlock_Sima().GetNS_no(), -1);
  EXPECT_EQ(CBlock_Riku().GetBlk_no(), 0);
  EXPECT_EQ(CBlock_Mizu().GetCountP(), 0);
  EXPECT_EQ(CBlock_Mesh().GetCountM(), 0);
}

TEST(ZoneLists, AddKeepsCopiesAndSetCountEmpties) {
  CBlock_Rk runs;
  const int points[] = {1, 2, 3};
  const int lines[] = {8, 9};
  ASSERT_TRUE(runs.Add_Block(4, 2, points, lines, 3, 2));
  const CBlock_Riku run = runs.GetZokusei(0);
  EXPECT_EQ(run.GetBlk_no(), 4);
  EXPECT_EQ(run.GetNS_no(), 2);
  int out[2] = {};
  run.GetLineNo(out);
  EXPECT_EQ(out[1], 9);
  runs.SetCount(0);
  EXPECT_EQ(runs.GetCount(), 0);
  // Reading past the count gives an empty entry, not the old run.
  EXPECT_EQ(runs.GetZokusei(0).GetCountP(), 0);

  CBlock_Ms mesh;
  const int columns[] = {0, 1};
  const int rows[] = {5, 6};
  ASSERT_TRUE(mesh.Add_Block(0, 1, columns, rows, 2));
  int c[2] = {};
  int r[2] = {};
  mesh.GetZokusei(0).GetPointNo(c, r);
  EXPECT_EQ(c[1], 1);
  // Columns and rows are parallel arrays, so node 1 is column 1, row 6.
  EXPECT_EQ(r[1], 6);
}

TEST(ZoneLists, FullListRefusesTheEntry) {
  CBlock_Sm islands;
  CBlock_Mz depthRuns;
  const int points[] = {1};
  for (int i = 0; i < 500; ++i) {
    ASSERT_TRUE(islands.Add_Block(i, 1));
    ASSERT_TRUE(depthRuns.Add_Block(i, 1, points, 1));
  }
  // Entries 0 to 499 fill a list; the refusal must not overwrite the last one.
  EXPECT_FALSE(islands.Add_Block(500, 1));
  EXPECT_FALSE(depthRuns.Add_Block(500, 1, points, 1));
  EXPECT_EQ(islands.GetCount(), 500);
  EXPECT_EQ(islands.GetZokusei(499).GetBlk_no(), 499);
}

TEST(ZoneLists, CountWithoutNumbersIsRefused) {
  CBlock_Mz depthRuns;
  EXPECT_FALSE(depthRuns.Add_Block(0, 1, nullptr, 3));
  CBlock_Ms mesh;
  const int columns[] = {0};
  // One missing array is enough to refuse the entry.
  EXPECT_FALSE(mesh.Add_Block(0, 1, columns, nullptr, 1));
  EXPECT_EQ(mesh.GetCount(), 0);
}

}  // namespace
