/*
 * Checks the closed polygon built from a block's points in screen coordinates. Each test adds
 * points to a document, joins them into a block by their numbers and compares the outline point by
 * point. Blocks added with flag 2 are closed rings here; those with flag 1 are open chains, cut at
 * the area's border and closed outside it. The helper outline also stores the side count, so count
 * is valid only after that call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "computation/contours/block_outline.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/gamen.h"

namespace {

// An 11 x 11 area of pitch 1 at the world origin; the default screen puts
// world (x, y) at screen (15000 + x, 15000 - y).
class BlockOutlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.m_CalArea.SetPoint(0.0, 0.0);
    doc.m_CalArea.SetMeshPitch(1.0);
    // Eleven mesh points at pitch 1 span ten intervals, so the area reaches from 0 to 10 both
    // ways.
    doc.m_CalArea.SetMeshCountX(11);
    doc.m_CalArea.SetMeshCountY(11);
  }

  std::vector<int> add_points(const std::vector<CPointD>& world) {
    std::vector<int> numbers;
    for (CPointD p : world) numbers.push_back(doc.m_Sokuten.AddSokuten(p.x, p.y, 0, 0, ""));
    return numbers;
  }

  int add_block(const std::vector<int>& numbers, int flag) {
    const CPointD first = doc.m_Sokuten.GetZokusei(numbers.front()).GetPoint();
    const CPointD last = doc.m_Sokuten.GetZokusei(numbers.back()).GetPoint();
    // n points are joined by n - 1 lines. The line numbers are all 0, as these tests vary only the
    // points.
    std::vector<int> lines(numbers.size() - 1, 0);
    return doc.m_Block.Add_Block(first.x, first.y, "", flag, 0, 0.0, numbers.data(), lines.data(),
                                 static_cast<int>(numbers.size()), static_cast<int>(lines.size()), first, last);
  }

  std::vector<CPointD> outline(int block) {
    const OutlineSource source{doc.m_Block, doc.m_Sokuten, doc.m_CalArea, doc.m_Inf.m_dScreenAngle, screen};
    BlockOutline built = block_outline_of(source, block);
    // The polygon repeats its first point at the end, so it has one point more than sides; without
    // a polygon both numbers are 0.
    EXPECT_EQ(static_cast<int>(built.points.size()), built.count == 0 ? 0 : built.count + 1);
    count = built.count;
    return built.points;
  }

  CVORN_WINDoc doc;
  CGamen screen;
  // The side count of the last outline built.
  int count = 0;
};

void expect_points(const std::vector<CPointD>& got, const std::vector<CPointD>& want) {
  // Stops on a size mismatch, so the loop cannot index past the end of got.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << "point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << "point " << i;
  }
}

TEST_F(BlockOutlineTest, RingIsItsPointsInScreenUnitsClosedOnceMore) {
  const std::vector<int> ring = add_points({{2, 2}, {4, 2}, {3, 4}});
  const int block = add_block({ring[0], ring[1], ring[2], ring[0]}, 2);
  // The block itself already ends on its first point, and closing adds that point again. So (2, 2)
  // comes last twice and the fourth side has no length.
  expect_points(outline(block), {{15002, 14998}, {15004, 14998}, {15003, 14996}, {15002, 14998}, {15002, 14998}});
  EXPECT_EQ(count, 4);
}

TEST_F(BlockOutlineTest, ChainAcrossFromLeftToRightClosesRoundTheFarSide) {
  const int block = add_block(add_points({{-5, 3}, {5, 4}, {15, 3}}), 1);
  // The chain is cut where it crosses the border: from (-5, 3) to (5, 4) it meets x = 0 at y =
  // 3.5, which is 14996.5 on the screen. The closing path runs 10 outside the area, at 14990 and
  // 15020 across.
  expect_points(outline(block), {{15000, 14996.5}, {15005, 14996}, {15010, 14996.5}, {15020, 14996.5},
                                 {15020, 14980}, {14990, 14980}, {14990, 14996.5}, {15000, 14996.5}});
}

TEST_F(BlockOutlineTest, EntryAndExitOnOneSideWithEntryNearerItsStartPassAllFourCorners) {
  const int block = add_block(add_points({{-5, 8}, {5, 5}, {-5, 2}}), 1);
  // The chain enters at y = 6.5 and leaves at y = 3.5, both on the left. The path runs on from the
  // exit by way of the bottom, right and top, so it passes every outer corner before it returns to
  // the entry.
  expect_points(outline(block),
                {{15000, 14993.5}, {15005, 14995}, {15000, 14996.5}, {14990, 14996.5}, {14990, 15010}, {15020, 15010},
                 {15020, 14980}, {14990, 14980}, {14990, 14993.5}, {15000, 14993.5}});
}

TEST_F(BlockOutlineTest, ChainOutsideTheAreaHasNoPolygon) {
  // At y = 20 the chain lies wholly above the area's top at 10 and never crosses the border.
  const int block = add_block(add_points({{-5, 20}, {15, 20}}), 1);
  EXPECT_TRUE(outline(block).empty());
  EXPECT_EQ(count, 0);
}

TEST_F(BlockOutlineTest, LandBlocksMeetingAtTheirEndsFormOneChainThroughTheSharedPointOnce) {
  const std::vector<int> a = add_points({{-5, 3}, {5, 4}});
  const std::vector<int> b = add_points({{15, 3}});
  // The later part of the chain is added first, so the blocks' order differs from the order along
  // the chain. Both still share point a[1] by number, and asking for either one gives the same
  // outline.
  const int second = add_block({a[1], b[0]}, 1);
  const int first = add_block(a, 1);
  const std::vector<CPointD> from_first = outline(first);
  expect_points(outline(second), from_first);
  int shared = 0;
  // Exact comparison works because the shared point has whole coordinates and is not a computed
  // crossing.
  for (CPointD p : from_first) shared += (p.x == 15005 && p.y == 14996) ? 1 : 0;
  EXPECT_EQ(shared, 1);
  EXPECT_EQ(from_first.size(), 8u);
}

TEST_F(BlockOutlineTest, ChainEndingInsideTheAreaIsJoinedToTheNearestBorder) {
  // From (5, 4) the left and right borders are 5 away and the top 6, so the bottom is the only
  // nearest one.
  const int block = add_block(add_points({{-5, 3}, {5, 4}}), 1);
  // The end (5, 4) lies 4 from the bottom border: the outline runs down to
  // it, then outside round the far side back to the entry on the left.
  // The end comes twice: as the last chain point and as the chain's end.
  expect_points(outline(block), {{15000, 14996.5}, {15005, 14996}, {15005, 14996}, {15005, 15000}, {15005, 15010}, {15020, 15010},
                                 {15020, 14980}, {14990, 14980}, {14990, 14996.5}, {15000, 14996.5}});
}

}  // namespace
