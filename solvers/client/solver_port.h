#pragma once

#include <atomic>
#include <string>

#include "solvers/common/solver_api.h"

// Where a program calls the solver libraries (the batch runner, the main
// program's solver launcher).
class SolverPort {
 public:
  // Result of a call that could not reach its entry point.
  static constexpr int kNotLoaded = -1;

  virtual ~SolverPort() = default;

  // Calls Sulvane (irregular) or Pellorn (regular) with the block on the
  // calling thread and returns its result: 0 done, 1 cancelled or failed,
  // kNotLoaded when the library or its entry point cannot be loaded.
  virtual int run(bool irregular, D_CalData& block) = 0;

  // The same call, stopped once `stop` is set (from any thread): the run
  // takes its cancel exit at its next step, as a Cancel answered Yes does,
  // without the question and without a message, and returns 1. A port that
  // cannot stop a run lets it go on to its end.
  virtual int run_stoppable(bool irregular, D_CalData& block, const std::atomic<bool>& stop) {
    (void)stop;
    return run(irregular, block);
  }

  // Loads the library of that wave type ahead of a call, so that a caller
  // can refuse to start when it is missing; false with load_error() then.
  virtual bool prepare(bool /*irregular*/) { return true; }

  // Why the last call returned kNotLoaded (UTF-8).
  virtual std::string load_error() const { return {}; }
};
