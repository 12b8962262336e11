#pragma once

#include <string>

#include "batch/case_record.h"
#include "platform/data_path.h"
#include "solvers/client/owned_cal_data.h"

// One solver call of the batch: the argument block and the three texts it
// points to. It stays in place (no copy, no move) while the call runs.
class CaseRun {
 public:
  CaseRun(int index, const CCal_FileList& record, const std::string& start_folder);
  CaseRun(const CaseRun&) = delete;
  CaseRun& operator=(const CaseRun&) = delete;

  int index() const { return index_; }
  bool irregular() const { return wave_type_ != 0; }
  const platform::DataPath& data() const { return data_; }  // file-system names
  D_CalData& block() { return cal_data_.block(); }

 private:
  int index_;
  int wave_type_;
  platform::DataPath data_;
  OwnedCalData cal_data_;  // the block and its CP932 texts
};

// CP932 bytes of a file-system (UTF-8) name. When the name holds characters
// that CP932 cannot hold, `*ok` becomes false and the bytes come back as
// they are.
std::string file_name_to_cp932(const std::string& utf8, bool* ok = nullptr);
