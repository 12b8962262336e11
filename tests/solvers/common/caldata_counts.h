#pragma once

// The five counts of the argument block, taken from a computation data
// file the way the main program counts them while it writes the file.

#include <string>
#include <string_view>

#include "solvers/common/files/caldata_reader.h"
#include "solvers/common/solver_api.h"

namespace solver::testing {

struct BlockCounts {
  int32_t zones = 0;
  int32_t bound_points = 0;   // element end points of all zones, depth lines for both zones
  int32_t max_zone_bound = 0;
  int32_t max_zone_eval = 0;
  int32_t max_zone_island = 0;
};

// Throws CalDataError when the file cannot be read.
BlockCounts count_caldata(std::string_view text, WaveRecords waves);

// A block naming `folder` (with its trailing '/') and `name`, the start
// folder `start`, the counts and the batch flag. The strings must outlive
// the block.
D_CalData make_block(const std::string& folder, const std::string& name, const std::string& start,
                     const BlockCounts& counts, int32_t batch);

}  // namespace solver::testing
