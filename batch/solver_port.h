#pragma once

#include <string>

#include "solvers/common/solver_api.h"

// Where the batch calls the solver libraries.
class SolverPort {
 public:
  // Result of a call that could not reach its entry point.
  static constexpr int kNotLoaded = -1;

  virtual ~SolverPort() = default;

  // Calls Sulvane (irregular) or Pellorn (regular) with the block on the
  // calling thread and returns its result: 0 done, 1 cancelled or failed,
  // kNotLoaded when the library or its entry point cannot be loaded.
  virtual int run(bool irregular, D_CalData& block) = 0;

  // Why the last call returned kNotLoaded (UTF-8).
  virtual std::string load_error() const { return {}; }
};
