#pragma once

// Whether a computation runs, as a fact that cannot go stale: whoever runs
// a solver holds an advisory lock (flock) on "CALC.LCK" in the start folder
// for as long as the solver runs, and writes the data name into that file.
// The system drops the lock when its holder ends in any way, so a "1" that
// a killed run left in "CALC.DAT" is known to be stale. "CALC.DAT" keeps
// its contents and its role; the lock only decides whether to believe it.
// Below the name, the lock file names the computation's data (its folder
// and name as the file system names them), so that a document of that plan
// knows that its computation runs.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/data_path.h"
#include "platform/status_files.h"

namespace platform {

inline constexpr char kComputationLockFile[] = "CALC.LCK";

class ComputationLock {
 public:
  enum class Outcome {
    Acquired,     // this object holds the lock now
    Held,         // another holder has it
    Unavailable,  // the lock file cannot be made or locked
  };

  ComputationLock() = default;
  ~ComputationLock() { release(); }
  ComputationLock(ComputationLock&& other) noexcept;
  ComputationLock& operator=(ComputationLock&& other) noexcept;
  ComputationLock(const ComputationLock&) = delete;
  ComputationLock& operator=(const ComputationLock&) = delete;

  // Takes the lock of `start_folder` without waiting and, taken, writes
  // `name_cp932` into the lock file, and `data` on the line below when it
  // names one.
  Outcome try_acquire(const std::filesystem::path& start_folder, std::string_view name_cp932,
                      const DataPath& data = {});
  bool held() const { return fd_ >= 0; }
  void release() noexcept;

 private:
  int fd_ = -1;
};

// The start of a computation: what "CALC.DAT" and the lock say together.
struct ComputationClaim {
  // Idle: the caller may start. Busy: a computation runs; `running_name`
  // is the data name in "CALC.DAT", or the one in the lock file while
  // "CALC.DAT" does not name it yet. Missing or Unreadable: "CALC.DAT"
  // cannot be read.
  CalcStatus status;
  // Held unless another holder has it or the lock file cannot be made
  // (where "CALC.DAT" alone decides); a caller that refuses drops it.
  ComputationLock lock;
};

// Tries to claim the start folder for the computation `name_cp932` of the
// case `data`. A non-zero value in "CALC.DAT" without a holder of the lock
// is stale: it is reset to "0" and the claim goes on.
ComputationClaim claim_computation(const std::filesystem::path& start_folder, std::string_view name_cp932,
                                   const DataPath& data = {});

// True while a holder of the start folder's lock (another program, or a
// computation of this one) computes the case `data`, as its lock file names
// it. Looking leaves the lock and its file as they are.
bool computation_runs_for(const std::filesystem::path& start_folder, const DataPath& data);

// The start-up reset: writes "0" into "CALC.DAT" unless a holder of the
// lock runs a computation. False when it was left alone.
bool reset_stale_calc_status(const std::filesystem::path& start_folder);

}  // namespace platform
