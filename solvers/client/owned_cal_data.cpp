/*
 * Converts the case's folder, name and start folder from UTF-8 to CP932, keeps the converted
 * strings as members and fills a block with pointers to them, their byte lengths and the counts.
 */
#include "solvers/client/owned_cal_data.h"

#include <utility>

#include "platform/text.h"

std::string file_name_to_cp932(const std::string& utf8, bool* ok) {
  try {
    std::string bytes = platform::utf8_to_cp932(utf8);
    if (ok) *ok = true;
    return bytes;
  } catch (const platform::TextConversionError&) {
    if (ok) *ok = false;
    // The unconverted bytes are still returned, so a caller that passes no flag cannot tell that
    // the conversion failed.
    return utf8;
  }
}

std::string OwnedCalData::cp932(const std::string& utf8) {
  bool ok = true;
  std::string bytes = file_name_to_cp932(utf8, &ok);
  // One failure keeps this false for good. The constructor's initializer list calls this function,
  // so representable_ must be initialized before the strings.
  representable_ = representable_ && ok;
  return bytes;
}

OwnedCalData::OwnedCalData(platform::DataPath data, const std::string& start_folder, const CalDataCounts& counts,
                           int32_t batch)
    : data_(std::move(data)), folder_(cp932(data_.folder)), name_(cp932(data_.name)), sys_path_(cp932(start_folder)) {
  // The block borrows these pointers: they hold only while the member strings live unchanged.
  // Lengths count CP932 bytes without the final null.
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
