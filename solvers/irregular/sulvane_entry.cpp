// The exported functions of libsulvane.so.

#include "solvers/common/entry_frame.h"
#include "solvers/common/progress/progress_box.h"
#include "solvers/common/solver_api.h"
#include "solvers/irregular/sulvane_computation.h"

namespace {

// Built on the first call and then shared by every later one in the process.
solver::LibraryState& sulvane_state() {
  static solver::LibraryState state;
  return state;
}

}  // namespace

extern "C" {

// The computation lives for this call only, while the library state outlasts it.
int Sulvane(D_CalData* block) {
  solver::SulvaneComputation computation;
  return solver::run_entry(block, sulvane_state(), computation);
}

void SulvaneSetProgressHost(const SolverProgressHost* host) { solver::set_progress_host(host); }

}  // extern "C"
