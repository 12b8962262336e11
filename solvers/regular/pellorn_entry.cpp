// The exported functions of libpellorn.so.

#include "solvers/common/entry_frame.h"
#include "solvers/common/progress/progress_box.h"
#include "solvers/common/solver_api.h"
#include "solvers/regular/pellorn_computation.h"

namespace {

// The static is made on the first call and then shared by later ones, so state lasts between
// calls.
solver::LibraryState& pellorn_state() {
  static solver::LibraryState state;
  return state;
}

}  // namespace

extern "C" {

// The computation lives for this call alone, and its arrays go with it.
int Pellorn(D_CalData* block) {
  solver::PellornComputation computation;
  return solver::run_entry(block, pellorn_state(), computation);
}

void PellornSetProgressHost(const SolverProgressHost* host) { solver::set_progress_host(host); }

}  // extern "C"
