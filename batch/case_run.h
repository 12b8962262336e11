#pragma once

#include <string>

#include "batch/case_record.h"
#include "platform/computation_lock.h"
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
  const platform::DataPath& data() const { return cal_data_.data(); }  // file-system names
  D_CalData& block() { return cal_data_.block(); }
  // The start folder's computation lock, held while the case's solver runs.
  platform::ComputationLock& lock() { return lock_; }

 private:
  int index_;
  int wave_type_;
  OwnedCalData cal_data_;  // the block and its CP932 texts
  platform::ComputationLock lock_;
};
