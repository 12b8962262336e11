#include "solvers/client/owned_cal_data.h"

#include <utility>

OwnedCalData::OwnedCalData(std::string folder, std::string name, std::string sys_path,
                           const CalDataCounts& counts, int32_t batch)
    : folder_(std::move(folder)), name_(std::move(name)), sys_path_(std::move(sys_path)) {
  block_.pFolder = folder_.c_str();
  block_.nFolderLen = static_cast<int32_t>(folder_.size());
  block_.pName = name_.c_str();
  block_.nNameLen = static_cast<int32_t>(name_.size());
  block_.pSysPath = sys_path_.c_str();
  block_.nSysPathLen = static_cast<int32_t>(sys_path_.size());
  block_.nZones = counts.zones;
  block_.nBoundPoints = counts.bound_points;
  block_.nMaxZoneBound = counts.max_zone_bound;
  block_.nMaxZoneEval = counts.max_zone_eval;
  block_.nMaxZoneIsland = counts.max_zone_island;
  block_.nBatch = batch;
}
