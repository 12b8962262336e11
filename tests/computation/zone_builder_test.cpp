// Zone building: the refusals in their order, the runs of a ring, the mesh
// mask.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "computation/pipeline_texts.h"
#include "computation/zone_builder.h"
#include "plan_fixture.h"
#include "tests/owned_parts.h"

namespace {

using namespace pipeline_text;

// One row of the table: the change that spoils the golden plan, and the message and caption it
// must lead to.
struct RefusalCase {
  const char* name;
  std::function<void(PlanFixture&)> change;
  const char* text;
  const char* caption;
};

class ZoneRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ZoneRefusal, ShowsItsMessageAndLeavesThePlan) {
  PlanFixture f(std::string("zone_refusal_") + GetParam().name);
  f.BuildGoldenPlan();
  f.SaveAs();
  GetParam().change(f);
  f.prompt.expect(GetParam().caption, GetParam().text, platform::Answer::Ok, platform::Buttons::Ok);
  EXPECT_EQ(f.MakePipeline()->Make_D_CalData(0), -1);
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  EXPECT_EQ(f.prompt.shown().front().icon, platform::Icon::None);
  EXPECT_EQ(f.toolMode, 0);
  EXPECT_EQ(f.notices, 0);
  EXPECT_EQ(f.doc.m_BlockRk.GetCount(), 0);
  EXPECT_EQ(f.doc.m_Line.GetZokusei(0).GetLineShape(), 0);
}

// Changes a copy of the block's attributes and sets it back; without the last step the plan would
// stay as it was.
void set_ground(PlanFixture& f, int block, double ground) {
  CBlockZokusei b = f.doc.m_Block.GetZokusei(block);
  b.SetDep(ground);
  f.doc.m_Block.SetZokusei(block, b);
}

void set_order(PlanFixture& f, int block, int order) {
  CBlockZokusei b = f.doc.m_Block.GetZokusei(block);
  b.SetNS_no(order);
  f.doc.m_Block.SetZokusei(block, b);
}

void keep_blocks(PlanFixture& f, int flag) {
  // Runs from the last block down, because a deletion shifts the numbers of the blocks behind it
  // and an upward loop would skip some.
  for (int b = f.doc.m_Block.GetCount() - 1; b >= 0; --b) {
    if (f.doc.m_Block.GetZokusei(b).GetFlag() != flag) f.doc.m_Block.Del_Block(b);
  }
}

// The untitled row also removes the blocks, yet expects the request to save, so the path is tested
// before the blocks. The numeric rows lie just outside what PassesAtTheLimits accepts: ground
// 0.0000011 against 0.000001, one mesh column or row against two, and orders 0 and 100 against 99.
INSTANTIATE_TEST_SUITE_P(
    Table, ZoneRefusal,
    ::testing::Values(
        RefusalCase{"untitled", [](PlanFixture& f) { f.doc.m_Block.Clear(); f.doc.SetPathName(kUntitledPath); },
                    kSaveFirst, kSaveCaption},
        RefusalCase{"one_column", [](PlanFixture& f) { f.doc.m_CalArea.SetMeshCountX(1); }, kNoArea, kCalCaption},
        RefusalCase{"one_row", [](PlanFixture& f) { f.doc.m_CalArea.SetMeshCountY(1); }, kNoArea, kCalCaption},
        RefusalCase{"no_area", [](PlanFixture& f) { f.doc.m_CalArea = CCalArea(); }, kNoArea, kCalCaption},
        RefusalCase{"no_blocks", [](PlanFixture& f) { f.doc.m_Block.Clear(); }, kNoBlocks, kCalCaption},
        RefusalCase{"no_terrain", [](PlanFixture& f) { keep_blocks(f, 3); }, kNoTerrain, kCalCaption},
        RefusalCase{"no_water", [](PlanFixture& f) { keep_blocks(f, 2); }, kNoWater, kCalCaption},
        RefusalCase{"ground_above", [](PlanFixture& f) { set_ground(f, 1, 0.0000011); }, kGroundTooHigh, kCalCaption},
        RefusalCase{"zero_pitch", [](PlanFixture& f) { f.doc.m_CalArea.SetMeshPitch(0.0); }, kBadMeshPitch,
                    kCalCaption},
        RefusalCase{"negative_pitch", [](PlanFixture& f) { f.doc.m_CalArea.SetMeshPitch(-20.0); }, kBadMeshPitch,
                    kCalCaption},
        RefusalCase{"order_0", [](PlanFixture& f) { set_order(f, 1, 0); }, kBadOrder, kCalCaption},
        RefusalCase{"order_100", [](PlanFixture& f) { set_order(f, 1, 100); }, kBadOrder, kCalCaption}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets every limit at once, so a bound made stricter by one step would turn the 0 into a refusal.
// The order 99 must also reach the land run built from the block.
TEST(ZoneBuilder, PassesAtTheLimits) {
  PlanFixture f("zone_limits");
  f.BuildGoldenPlan();
  f.SaveAs();
  f.doc.m_CalArea.SetMeshCountX(2);
  f.doc.m_CalArea.SetMeshCountY(2);
  set_ground(f, 1, 0.000001);
  set_order(f, 1, 99);
  EXPECT_EQ(f.MakePipeline()->Make_D_CalData(0), 0) << f.prompt.report();
  EXPECT_EQ(f.doc.m_BlockRk.GetZokusei(0).GetNS_no(), 99);
}

// A square water ring with sides of the given line flags; the ring is
// stored in the corners' order.
struct RingPlan {
  PlanFixture f;
  explicit RingPlan(const std::string& name, const std::vector<int>& flags, std::vector<int> shapes = {})
      : f(name) {
    f.doc.m_Inf.SetTideAndGround(10.0, 0.0);
    // Five nodes each way, at 1, 3, 5, 7 and 9, so none lies on the ring's outline.
    f.SetArea(CPointD(1.0, 1.0), 2.0, 5, 5);
    RingSpec ring;
    ring.corners = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    ring.lineFlags = flags;
    ring.shapes = std::move(shapes);
    f.AddRing(ring);
    f.SaveAs();
  }
  // Calls the builder without the pipeline, so no message is shown; an empty result means the
  // zones were built.
  MaybeRefusal Build() { return build_zones(plan_of(f.doc), zones_of(f.doc), 0.0); }
};

TEST(ZoneBuilder, RingOfLandLinesIsOneLandRunToTheClosingPoint) {
  RingPlan p("ring_land", {1, 1, 1, 1});
  ASSERT_FALSE(p.Build());
  ASSERT_EQ(p.f.doc.m_BlockRk.GetCount(), 1);
  // Reversed: points 0, 3, 2, 1, 0 and lines 3, 2, 1, 0.
  EXPECT_EQ(p.f.doc.m_BlockRk.GetZokusei(0).m_pPointNo, (std::vector<int>{0, 3, 2, 1, 0}));
  // A closed run has one point more than it has lines, because point 0 stands at both ends.
  EXPECT_EQ(p.f.doc.m_BlockRk.GetZokusei(0).m_pLineNo, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(p.f.doc.m_BlockMz.GetCount(), 0);
}

// The same walk as for land, but flag 3 without a closing shape sends the run to the depth list.
TEST(ZoneBuilder, RingOfDepthLinesIsOneDepthRun) {
  RingPlan p("ring_depth", {3, 3, 3, 3});
  ASSERT_FALSE(p.Build());
  EXPECT_EQ(p.f.doc.m_BlockRk.GetCount(), 0);
  ASSERT_EQ(p.f.doc.m_BlockMz.GetCount(), 1);
  EXPECT_EQ(p.f.doc.m_BlockMz.GetZokusei(0).m_pPointNo, (std::vector<int>{0, 3, 2, 1, 0}));
}

TEST(ZoneBuilder, EqualEndFlagsTurnTheRingToTheFirstChange) {
  // Stored lines 0..3 with flags 1, 3, 3, 1: reversed 3(1), 2(3), 1(3), 0(1);
  // the walk starts at reversed line 1.
  RingPlan p("ring_turned", {1, 3, 3, 1});
  ASSERT_FALSE(p.Build());
  ASSERT_EQ(p.f.doc.m_BlockMz.GetCount(), 1);
  EXPECT_EQ(p.f.doc.m_BlockMz.GetZokusei(0).m_pPointNo, (std::vector<int>{3, 2, 1}));
  ASSERT_EQ(p.f.doc.m_BlockRk.GetCount(), 1);
  EXPECT_EQ(p.f.doc.m_BlockRk.GetZokusei(0).m_pPointNo, (std::vector<int>{1, 0, 3}));
  EXPECT_EQ(p.f.doc.m_BlockRk.GetZokusei(0).m_pLineNo, (std::vector<int>{0, 3}));
}

TEST(ZoneBuilder, DifferentLandFlagsAtTheStartGiveTwoLandRuns) {
  // Flags 0, 3, 3, 1: reversed 3(1), 2(3), 1(3), 0(0); not turned.
  RingPlan p("ring_two_land", {0, 3, 3, 1});
  ASSERT_FALSE(p.Build());
  ASSERT_EQ(p.f.doc.m_BlockRk.GetCount(), 2);
  EXPECT_EQ(p.f.doc.m_BlockRk.GetZokusei(0).m_pPointNo, (std::vector<int>{0, 3}));
  EXPECT_EQ(p.f.doc.m_BlockRk.GetZokusei(1).m_pPointNo, (std::vector<int>{1, 0}));
  ASSERT_EQ(p.f.doc.m_BlockMz.GetCount(), 1);
  EXPECT_EQ(p.f.doc.m_BlockMz.GetZokusei(0).m_pPointNo, (std::vector<int>{3, 2, 1}));
}

TEST(ZoneBuilder, ClosingLinesBelongToNoRun) {
  RingPlan p("ring_closing", {1, 3, 3, 3}, {0, 2, 2, 2});
  ASSERT_FALSE(p.Build());
  EXPECT_EQ(p.f.doc.m_BlockMz.GetCount(), 0);
  ASSERT_EQ(p.f.doc.m_BlockRk.GetCount(), 1);
  EXPECT_EQ(p.f.doc.m_BlockRk.GetZokusei(0).m_pPointNo, (std::vector<int>{1, 0}));
}

TEST(ZoneBuilder, SharedDepthLineGoesToTheLowerOrderAndOverlapsShareNodes) {
  PlanFixture f("two_orders");
  f.doc.m_Inf.SetTideAndGround(10.0, 0.0);
  f.SetArea(CPointD(1.0, 1.0), 2.0, 10, 5);
  // Two squares side by side sharing the line x = 10, and an island in
  // the second one.
  const int p0 = f.AddPoint(0, 0), p1 = f.AddPoint(10, 0), p2 = f.AddPoint(10, 10), p3 = f.AddPoint(0, 10);
  const int q1 = f.AddPoint(20, 0), q2 = f.AddPoint(20, 10);
  const int l01 = f.AddLine(p0, p1, 0, 1), l12 = f.AddLine(p1, p2, 0, 3), l23 = f.AddLine(p2, p3, 0, 1);
  const int l30 = f.AddLine(p3, p0, 0, 1);
  const int m1 = f.AddLine(p1, q1, 0, 1), m2 = f.AddLine(q1, q2, 0, 1), m3 = f.AddLine(q2, p2, 0, 1);
  // The block of order 2 is stored first on purpose, so that storage order and processing order
  // differ.
  f.AddBlock({p0, p1, p2, p3, p0}, {l01, l12, l23, l30}, 3, 2, 0.0, CPointD(5, 5));
  f.AddBlock({p1, q1, q2, p2, p1}, {m1, m2, m3, l12}, 3, 1, 0.0, CPointD(15, 5));
  RingSpec island;
  island.corners = {{14, 4}, {16, 4}, {16, 6}, {14, 6}};
  island.lineFlags = {2, 2, 2, 2};
  island.blockFlag = 2;
  f.AddRing(island);
  ASSERT_FALSE(build_zones(plan_of(f.doc), zones_of(f.doc), 0.0));
  // Order 1 (second block) comes first and takes the shared depth line.
  ASSERT_EQ(f.doc.m_BlockMz.GetCount(), 1);
  EXPECT_EQ(f.doc.m_BlockMz.GetZokusei(0).GetNS_no(), 1);
  // Blk_no is the block's place in the plan, 1 for the second block, and does not follow the
  // processing order.
  EXPECT_EQ(f.doc.m_BlockMz.GetZokusei(0).GetBlk_no(), 1);
  ASSERT_EQ(f.doc.m_BlockSm.GetCount(), 1);
  EXPECT_EQ(f.doc.m_BlockSm.GetZokusei(0).GetNS_no(), 1);
  ASSERT_EQ(f.doc.m_BlockMs.GetCount(), 2);
  const CBlock_Mesh first = f.doc.m_BlockMs.GetZokusei(0);
  const CBlock_Mesh second = f.doc.m_BlockMs.GetZokusei(1);
  // Nodes x = 1, 3, ..., 19 and y = 1, ..., 9: 5 columns in each square,
  // the node (15, 5) inside the island dropped.
  EXPECT_EQ(first.GetCountM(), 24);
  EXPECT_EQ(second.GetCountM(), 25);
  // Mesh entries follow the order too: the first belongs to the right square, whose columns start
  // at index 5 (x = 1 + 5 * 2 = 11), and the second to the left square, starting at index 0.
  EXPECT_EQ(second.m_pIX.front(), 0);
  EXPECT_EQ(first.m_pIX.front(), 5);
  EXPECT_EQ(f.doc.m_BlockRk.GetZokusei(0).GetNS_no(), 1);
  EXPECT_EQ(f.doc.m_BlockRk.GetZokusei(f.doc.m_BlockRk.GetCount() - 1).GetNS_no(), 2);
}

TEST(ZoneBuilder, NodesOnAnOutlineCountAsInside) {
  RingPlan p("ring_outline", {1, 1, 1, 1});
  // Nodes at 0, 5 and 10 put eight of the nine on the water's outline and the ninth on the
  // island's corner (5, 5). Counting an outline as inside keeps the eight for the water and gives
  // the ninth to the island.
  p.f.SetArea(CPointD(0.0, 0.0), 5.0, 3, 3);
  RingSpec island;
  island.corners = {{5, 5}, {8, 5}, {8, 8}, {5, 8}};
  island.lineFlags = {2, 2, 2, 2};
  island.blockFlag = 2;
  p.f.AddRing(island);
  ASSERT_FALSE(p.Build());
  ASSERT_EQ(p.f.doc.m_BlockMs.GetCount(), 1);
  // Every node of the 10 m square is wet but the centre one, a corner of
  // the island.
  EXPECT_EQ(p.f.doc.m_BlockMs.GetZokusei(0).GetCountM(), 8);
}

// Both builds work on one document. Marks left from the first walk would hide lines from the
// second, and lists not emptied would double; the counts of one rule out either.
TEST(ZoneBuilder, RebuildResetsTheWalkedMarks) {
  PlanFixture f("rebuild");
  f.BuildGoldenPlan();
  f.SaveAs();
  ASSERT_EQ(f.MakePipeline()->Make_D_CalData(0), 0);
  ASSERT_EQ(f.MakePipeline()->Make_D_CalData(0), 0);
  EXPECT_EQ(f.doc.m_BlockRk.GetCount(), 1);
  EXPECT_EQ(f.doc.m_BlockSm.GetCount(), 1);
  EXPECT_EQ(f.doc.m_BlockMs.GetCount(), 1);
}

}  // namespace

namespace {

TEST(ZoneBuilder, AFullZoneListRefusesTheBuild) {
  PlanFixture f("zone_list_full");
  f.BuildGoldenPlan();
  // A water area whose 1002 sides alternate between land and depth lines:
  // 501 land runs, one more than the list holds.
  RingSpec water;
  // The number must be even: the last side is then a depth line and the first one land, so the
  // alternation holds across the closing point and no two land lines merge.
  const int sides = 1002;
  for (int k = 0; k < sides; ++k) {
    const double t = 2.0 * 3.141592653589793 * k / sides;
    // A circle of radius 500 around (2000, 0) keeps the area well away from the golden plan.
    water.corners.emplace_back(2000.0 + 500.0 * std::cos(t), 500.0 * std::sin(t));
    water.lineFlags.push_back(k % 2 == 0 ? 1 : 3);
  }
  f.AddRing(water);
  f.SaveAs();
  f.prompt.expect(pipeline_text::kCalCaption, pipeline_text::kZoneListFull, platform::Answer::Ok);
  EXPECT_EQ(f.MakePipeline()->Make_D_CalData(0), -1);
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  EXPECT_EQ(f.toolMode, 0);
  // One notice, where the refusals in ZoneRefusal send none: the list fills up while the zones are
  // being built, after the checks on the plan have passed.
  EXPECT_EQ(f.notices, 1);
}

}  // namespace
