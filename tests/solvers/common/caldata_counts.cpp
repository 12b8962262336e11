/*
 * Reads a computation data file with the solver's own reader and derives from it the counts that
 * go into a library's argument block. count_caldata walks the zones in file order and collects a
 * total and the largest zone figures; make_block puts them next to the texts of the call.
 */
#include "tests/solvers/common/caldata_counts.h"

#include <algorithm>

namespace solver::testing {
namespace {

std::size_t nodes_of(const std::vector<NodeList>& lists) {
  std::size_t n = 0;
  for (const NodeList& l : lists) n += l.x.size();
  return n;
}

int32_t as_count(std::size_t n) { return static_cast<int32_t>(n); }

}  // namespace

BlockCounts count_caldata(std::string_view text, WaveRecords waves) {
  // Wide limits, so that the counts follow from the data and not from a bound set here.
  const CalDataLimits roomy{100000, 1u << 30, 1u << 24, 1u << 24, 1u << 24};
  const CalData data = read_caldata(text, roomy, waves);
  BlockCounts c;
  c.zones = as_count(data.model.zones.size());
  std::size_t total = 0;
  std::size_t previous_depth_nodes = 0;
  for (std::size_t g = 0; g < data.nodes.size(); ++g) {
    const ZoneNodes& z = data.nodes[g];
    const std::size_t islands = nodes_of(z.islands);
    const std::size_t depth = nodes_of(z.depth_lines);
    // A depth line also bounds the next zone, so its nodes are counted again there. Zones with 40
    // island and 8 depth nodes, then 30 and none, give 48 and 38: a total of 86.
    const std::size_t zone = islands + nodes_of(z.land_runs) + depth + previous_depth_nodes;
    total += zone;
    c.max_zone_bound = std::max(c.max_zone_bound, as_count(zone));
    c.max_zone_island = std::max(c.max_zone_island, as_count(islands));
    c.max_zone_eval = std::max(c.max_zone_eval, as_count(data.model.zones[g].eval_x.size()));
    previous_depth_nodes = depth;
  }
  c.bound_points = as_count(total);
  return c;
}

D_CalData make_block(const std::string& folder, const std::string& name, const std::string& start,
                     const BlockCounts& counts, int32_t batch) {
  D_CalData b{};
  b.pFolder = folder.c_str();
  b.nFolderLen = static_cast<int32_t>(folder.size());
  b.pName = name.c_str();
  b.nNameLen = static_cast<int32_t>(name.size());
  b.pSysPath = start.c_str();
  b.nSysPathLen = static_cast<int32_t>(start.size());
  b.nZones = counts.zones;
  b.nBoundPoints = counts.bound_points;
  b.nMaxZoneBound = counts.max_zone_bound;
  b.nMaxZoneEval = counts.max_zone_eval;
  b.nMaxZoneIsland = counts.max_zone_island;
  b.nBatch = batch;
  return b;
}

}  // namespace solver::testing
