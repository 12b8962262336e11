/*
 * Decides whether a plan can be turned into computation zones, and gives back either nothing or
 * the refusal to show. The first check looks at the document, its area and its blocks; the second
 * works on the land and depth-line runs of the zone lists, so those must be filled from the same
 * blocks beforehand. For the second check the rings of the water areas are indexed by their sides,
 * and each side of a depth-line run is then looked up there. Both checks leave the document
 * unchanged and stop at the first fault.
 */
#include "computation/plan_checks.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "computation/pipeline_texts.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/line_role.h"

namespace {

// The two points of a ring side, the smaller number first.
using Side = std::pair<int, int>;
// Neighbouring rings may run along a shared side in opposite directions; ordering the numbers
// makes 7-3 and 3-7 the same key {3, 7}.
Side side_of(int a, int b) { return a < b ? Side{a, b} : Side{b, a}; }

// The incidence orders that form zones: those of the land runs.
std::set<int> zone_orders(const CVORN_WINDoc& doc) {
  std::set<int> orders;
  for (int r = 0; r < doc.m_BlockRk.GetCount(); ++r) orders.insert(doc.m_BlockRk.GetZokusei(r).GetNS_no());
  return orders;
}

// For each side of a water-area ring, the incidence orders of the water
// areas whose ring has it.
std::map<Side, std::vector<int>> water_sides(const CBlock& blocks) {
  std::map<Side, std::vector<int>> sides;
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei block = blocks.GetZokusei(b);
    if (block.GetFlag() != kWaterArea) continue;
    const std::vector<int>& ring = block.PointNumbers();
    // Sides join consecutive points only, with none from the last back to the first, so a ring is
    // covered completely only if its list repeats the first point at the end. Writing k + 1 < size
    // also keeps an empty ring from wrapping around.
    for (std::size_t k = 0; k + 1 < ring.size(); ++k) sides[side_of(ring[k], ring[k + 1])].push_back(block.GetNS_no());
  }
  return sides;
}

// The order must be strictly later and must have land runs. With zones {1, 2}, a side held by
// orders 1 and 2 passes for a run of order 1, but fails for one of order 2.
bool bounds_a_later_zone(const std::map<Side, std::vector<int>>& sides, const Side& side, int order,
                         const std::set<int>& zones) {
  const auto found = sides.find(side);
  if (found == sides.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [&](int o) { return o > order && zones.count(o) > 0; });
}

// Order 2 with a height of 3.5 gives "入射順位2・地盤高3.5m" followed by the rest of the sentence.
Refusal open_to_the_sea(const CBlockZokusei& water) {
  using namespace pipeline_text;
  char ground[32];
  std::snprintf(ground, sizeof ground, "%1.1f", water.GetDep());
  return Refusal{std::string(kSeaSideOrder) + std::to_string(water.GetNS_no()) + kSeaSideGround + ground +
                     kSeaSideDepthLine,
                 kCalCaption};
}

Refusal cal_refusal(const char* text) { return Refusal{text, pipeline_text::kCalCaption}; }

bool any_block(const CBlock& blocks, bool (*wanted)(const CBlockZokusei&)) {
  for (int b = 0; b < blocks.GetCount(); ++b) {
    if (wanted(blocks.GetZokusei(b))) return true;
  }
  return false;
}

}  // namespace

MaybeRefusal check_plan_for_zones(const CVORN_WINDoc& doc) {
  using namespace pipeline_text;
  if (!doc.HasPath()) return Refusal{kSaveFirst, kSaveCaption};
  if (doc.m_CalArea.GetMeshCountX() <= 1 || doc.m_CalArea.GetMeshCountY() <= 1) return cal_refusal(kNoArea);
  const CBlock& blocks = doc.m_Block;
  if (blocks.GetCount() == 0) return cal_refusal(kNoBlocks);
  if (!any_block(blocks, [](const CBlockZokusei& b) { return b.GetFlag() == kTerrainBlock || b.GetFlag() == kIslandBlock; })) {
    return cal_refusal(kNoTerrain);
  }
  if (!any_block(blocks, [](const CBlockZokusei& b) { return b.GetFlag() == kWaterArea; })) return cal_refusal(kNoWater);
  const double shallowest = doc.m_Inf.m_dGroundHeight;
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei block = blocks.GetZokusei(b);
    // The tolerance absorbs rounding: against a shallowest height of 2.0, 2.0000005 passes and
    // 2.00001 is refused.
    if (block.GetFlag() == kWaterArea && block.GetDep() - shallowest > 1e-6) return cal_refusal(kGroundTooHigh);
  }
  // Written as a negated comparison so that a NaN pitch is refused as well as zero and negative
  // ones.
  if (!(doc.m_CalArea.GetMeshPitch() > 0.0)) return cal_refusal(kBadMeshPitch);
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei block = blocks.GetZokusei(b);
    if (block.GetFlag() == kWaterArea && (block.GetNS_no() < 1 || block.GetNS_no() > 99)) return cal_refusal(kBadOrder);
  }
  return std::nullopt;
}

MaybeRefusal check_depth_lines_bound_later_zones(const CVORN_WINDoc& doc) {
  const std::set<int> zones = zone_orders(doc);
  const std::map<Side, std::vector<int>> sides = water_sides(doc.m_Block);
  for (int m = 0; m < doc.m_BlockMz.GetCount(); ++m) {
    const CBlock_Mizu run = doc.m_BlockMz.GetZokusei(m);
    // The runs of an order without land runs are not written.
    if (zones.count(run.GetNS_no()) == 0) continue;
    const std::vector<int>& points = run.m_pPointNo;
    // A run of fewer than two points has no side to test and passes.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
      if (!bounds_a_later_zone(sides, side_of(points[k], points[k + 1]), run.GetNS_no(), zones))
        return open_to_the_sea(doc.m_Block.GetZokusei(run.GetBlk_no()));
    }
  }
  return std::nullopt;
}
