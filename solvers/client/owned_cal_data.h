#pragma once

#include <cstdint>
#include <string>

#include "solvers/common/solver_api.h"

// The five counts that size a solver's arrays, as the case file gives them.
struct CalDataCounts {
  int32_t zones = 0;
  int32_t bound_points = 0;
  int32_t max_zone_bound = 0;
  int32_t max_zone_eval = 0;
  int32_t max_zone_island = 0;
};

// An argument block of the solver entry points together with the three
// texts (CP932 bytes) it points to. The block points into this object's own
// strings, so it stays in place: no copy, no move.
class OwnedCalData {
 public:
  OwnedCalData(std::string folder, std::string name, std::string sys_path,
               const CalDataCounts& counts, int32_t batch);
  OwnedCalData(const OwnedCalData&) = delete;
  OwnedCalData& operator=(const OwnedCalData&) = delete;

  D_CalData& block() { return block_; }

 private:
  std::string folder_;
  std::string name_;
  std::string sys_path_;
  D_CalData block_{};
};
