#pragma once

#include <cstdint>
#include <string>

#include "platform/data_path.h"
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
// texts (CP932 bytes) it points to and the file-system names they come
// from. The block points into this object's own strings, so it stays in
// place: no copy, no move.
class OwnedCalData {
 public:
  // The block of the case whose files `data` names, run from `start_folder`
  // (both UTF-8, as the file system names them). The names are converted to
  // CP932 here, once; a name that CP932 cannot hold goes in as its bytes are
  // and representable() is false.
  OwnedCalData(platform::DataPath data, const std::string& start_folder, const CalDataCounts& counts,
               int32_t batch);
  OwnedCalData(const OwnedCalData&) = delete;
  OwnedCalData& operator=(const OwnedCalData&) = delete;

  bool representable() const { return representable_; }
  // The case's data folder and name as the file system names them.
  const platform::DataPath& data() const { return data_; }
  D_CalData& block() { return block_; }
  const D_CalData& block() const { return block_; }

 private:
  std::string cp932(const std::string& utf8);

  platform::DataPath data_;
  bool representable_ = true;
  std::string folder_;
  std::string name_;
  std::string sys_path_;
  D_CalData block_{};
};

// CP932 bytes of a file-system (UTF-8) name. When the name holds characters
// that CP932 cannot hold, `*ok` becomes false and the bytes come back as
// they are.
std::string file_name_to_cp932(const std::string& utf8, bool* ok = nullptr);
