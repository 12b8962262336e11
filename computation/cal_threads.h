#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "model/change/running_computation.h"
#include "platform/computation_lock.h"
#include "platform/data_path.h"
#include "solvers/common/solver_api.h"

class OwnedCalData;
class SolverPort;
namespace platform {
class WorkerThread;
}

// The solver launcher of a computation, which the document holds from its
// launch (from any window) to the import: it owns the argument block with
// the three texts the block points to, and the worker thread that runs the
// solver's entry point. Whether the thread has ended is a cheap query; the
// UI thread never waits for it. Destroying a launcher whose thread still
// runs lets the thread go on with the block and texts, which stay alive
// until it ends.
class CCalThreads final : public RunningComputation {
 public:
  // The exit code of a thread that still runs.
  static constexpr int kStillActive = 259;

  // Takes over the block (batch flag 0 for the program's own computations).
  explicit CCalThreads(std::unique_ptr<OwnedCalData> data);
  ~CCalThreads() override;
  CCalThreads(const CCalThreads&) = delete;
  CCalThreads& operator=(const CCalThreads&) = delete;

  // Start the worker thread with Pellorn (regular waves) or Sulvane
  // (irregular waves) through `solvers`, which must stay alive while the
  // thread runs (the launcher shares its ownership). The thread keeps
  // `lock`, the start folder's computation lock, until the solver returns.
  // 0, or -1 when a thread was started already.
  int RegThread(std::shared_ptr<SolverPort> solvers, platform::ComputationLock lock = {});
  int IrgThread(std::shared_ptr<SolverPort> solvers, platform::ComputationLock lock = {});

  // The entry point's result (0 done, 1 cancelled or failed, or
  // SolverPort::kNotLoaded), kStillActive while the thread runs, and 0 for a
  // launcher whose thread was never started.
  int GetExitCode() const;
  bool Ended() const { return GetExitCode() != kStillActive; }

  const D_CalData& Block() const;
  // The computation's data folder and name as the file system names them.
  const platform::DataPath& Data() const;

  // RunningComputation: the thread runs; interrupting sets the solver's
  // stop flag and removes the case's result status file.
  bool running() const override { return !Ended(); }
  bool interruptible() const override { return true; }
  void interrupt() override;
  // True once interrupted.
  bool Interrupted() const { return m_run->stop.load(); }

  // Waits until every solver thread of the process has ended, at most
  // `within` (the end of the program): true when they have.
  static bool WaitForAll(std::chrono::milliseconds within);

 private:
  int Start(std::shared_ptr<SolverPort> solvers, bool irregular, platform::ComputationLock lock);

  // Shared with the worker thread, which only reads it.
  std::shared_ptr<OwnedCalData> m_data;
  // Shared with the worker thread, which hands the stop flag to the
  // solver and sets the outcome before it counts itself out.
  struct Run {
    std::atomic<bool> stop{false};
    std::atomic<bool> ended{false};
    std::atomic<int> result{0};
  };
  std::shared_ptr<Run> m_run = std::make_shared<Run>();
  std::unique_ptr<platform::WorkerThread> m_thread;
};
