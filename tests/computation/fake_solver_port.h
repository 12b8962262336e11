#pragma once

#include <condition_variable>
#include <mutex>
#include <string>

#include "solvers/client/solver_port.h"

// A solver in the test process: on a call it records the argument block
// and the state of the result files, optionally waits until released, then
// writes `resultText` as name.YTM and returns `result`. A call stopped while
// it waits returns 1 at once and writes nothing, as a cancelled solver.
class FakeSolverPort : public SolverPort {
 public:
  int run(bool irregular, D_CalData& block) override;
  int run_stoppable(bool irregular, D_CalData& block, const std::atomic<bool>& stop) override;
  bool prepare(bool) override { return loadable; }
  std::string load_error() const override { return "ソルバーライブラリが読み込めません"; }

  // Lets held calls go on.
  void Release();
  int Calls() const;
  // Calls that were stopped.
  int Stopped() const;
  // Waits (at most a few seconds) until a call waits to be released.
  bool WaitUntilHeld() const;

  // Configuration, set before the call.
  std::string resultText;
  int result = 0;
  bool hold = false;
  bool loadable = true;

  // What the last call saw (read after the call ended).
  bool irregular = false;
  std::string folder, name, sysPath;
  int sizes[5] = {};
  int batch = -1;
  bool resultFileSeen = false;
  std::string statusSeen;

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_released;
  mutable std::condition_variable m_held;
  bool m_holding = false;
  bool m_release = false;
  int m_calls = 0;
  int m_stopped = 0;
};
