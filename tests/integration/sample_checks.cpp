/*
 * Checks that what one recorded solver call was told about the bundled sample agrees with the
 * document and with the computation data file read back from the fixture's folder. The checks go
 * from the document's blocks through the sizes in the call to the parsed zones, and the ASSERTs on
 * sizes guard the indexing after them. A failed ASSERT leaves only the function it stands in, so
 * the calling test goes on.
 */
#include "sample_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "solvers/common/files/caldata_reader.h"

namespace {

// Distance from p to the segment a-b.
double segment_distance(CPointD p, CPointD a, CPointD b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // The projection of p on a-b, held to the segment's ends. With a (0,0), b (10,0) and p (13,4),
  // 1.3 becomes 1 and the distance is 5, measured from b. A segment of no length gives 0, the
  // distance to a.
  const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Every node of `nodes` (local coordinates) lies on the ring of island block
// `block`, and there is a node at least at each corner.
void expect_nodes_on_island(const PlanFixture& f, int block, const solver::NodeList& nodes) {
  const CBlockZokusei island = f.doc.m_Block.GetZokusei(block);
  std::vector<CPointD> ring;
  for (int point : island.m_pPointNo) ring.push_back(f.doc.m_Sokuten.GetZokusei(point).GetPoint());
  // The last ring point repeats the first, so a block of four corners lists five points and needs
  // at least four nodes.
  EXPECT_GE(nodes.x.size(), ring.size() - 1) << "island block " << block;
  const CPointD origin = f.doc.m_CalArea.GetPoint();
  for (std::size_t n = 0; n < nodes.x.size(); ++n) {
    // The nodes are relative to the calculation area's origin, the ring is in plan coordinates;
    // adding the origin makes them comparable.
    const CPointD p{nodes.x[n] + origin.x, nodes.y[n] + origin.y};
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t k = 0; k + 1 < ring.size(); ++k) nearest = std::min(nearest, segment_distance(p, ring[k], ring[k + 1]));
    EXPECT_LT(nearest, 0.01) << "island block " << block << ", node " << n << " at " << p.x << ", " << p.y;
  }
}

}  // namespace

void expect_sample_zones(const PlanFixture& f, const RecordedCall& call) {
  constexpr int kIsland = 1, kBreakwater = 2;
  ASSERT_EQ(f.doc.m_Block.GetZokusei(kIsland).GetFlag(), 2);
  ASSERT_EQ(f.doc.m_Block.GetZokusei(kBreakwater).GetFlag(), 2);
  EXPECT_EQ(call.sizes[0], 2) << "zones";
  EXPECT_GT(call.sizes[4], 0) << "island end points";

  // Both islands entered for incidence order 1 only.
  ASSERT_EQ(f.doc.m_BlockSm.GetCount(), 2);
  EXPECT_EQ(f.doc.m_BlockSm.GetZokusei(0).GetBlk_no(), kIsland);
  EXPECT_EQ(f.doc.m_BlockSm.GetZokusei(1).GetBlk_no(), kBreakwater);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(f.doc.m_BlockSm.GetZokusei(i).GetNS_no(), 1);

  const std::size_t generous = 1000000;
  const solver::CalDataLimits limits{100, generous, generous, generous, generous};
  // The reader must be told which wave records the file holds; wave type 1 means irregular and
  // other values are read as regular.
  const solver::CalData data = solver::read_caldata(f.Read("harbour.cal"), limits,
                                                    f.doc.m_Inf.m_nWaveType == 1 ? solver::WaveRecords::irregular
                                                                                 : solver::WaveRecords::regular);
  ASSERT_EQ(data.model.zones.size(), 2u);
  // The tide level cancels out of the difference, so 12 m against 6 m and 30 m against 24 m both
  // give 6.
  EXPECT_NEAR(data.model.zones[0].depth - data.model.zones[1].depth, 6.0, 1e-4) << "12 m outside, 6 m inside";
  ASSERT_EQ(data.model.zones[0].island_count, 2u);
  EXPECT_EQ(data.model.zones[1].island_count, 0u);
  ASSERT_EQ(data.nodes[0].islands.size(), 2u);
  expect_nodes_on_island(f, kIsland, data.nodes[0].islands[0]);
  expect_nodes_on_island(f, kBreakwater, data.nodes[0].islands[1]);
  // The island's elements (coefficient 0.5) and the breakwater's (0.3) among
  // the zone's reflecting boundary.
  const solver::Zone& deep = data.model.zones[0];
  int island_elements = 0, breakwater_elements = 0;
  // Element numbers count from 1 and the last is included, hence the e - 1 below. A first number
  // of 0 skips the loop, and the counts of 0 then fail the checks after it.
  for (std::size_t e = deep.reflecting.first; e >= 1 && e <= deep.reflecting.last; ++e) {
    const float r = deep.elements[e - 1].reflection;
    island_elements += std::abs(r - 0.5f) < 1e-4f;
    breakwater_elements += std::abs(r - 0.3f) < 1e-4f;
  }
  EXPECT_GT(island_elements, 10);
  EXPECT_GT(breakwater_elements, 10);
  // Both zones have mesh nodes to evaluate.
  EXPECT_GT(deep.eval_x.size(), 500u);
  EXPECT_GT(data.model.zones[1].eval_x.size(), 100u);
}
