#include "solvers/common/numerics/threading/blas_threads.h"

#include <cblas.h>

#include "solvers/common/numerics/threading/blas_guard/blas_guard.h"

// OpenBLAS's own, exported for its fork handling: joins its worker threads.
extern "C" int blas_thread_shutdown_(void);

namespace solver {

void use_blas_threads(unsigned threads) { openblas_set_num_threads(static_cast<int>(threads)); }

void release_blas_threads() {
  if (!solver_blas_guard_try_lock()) return;
  blas_thread_shutdown_();
  solver_blas_guard_unlock();
}

BlasSession::BlasSession() { solver_blas_guard_lock(); }

BlasSession::~BlasSession() { solver_blas_guard_unlock(); }

}  // namespace solver
