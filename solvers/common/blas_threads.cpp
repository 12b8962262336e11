#include "solvers/common/blas_threads.h"

#include <cblas.h>

// OpenBLAS's own, exported for its fork handling: joins its worker threads.
extern "C" int blas_thread_shutdown_(void);

namespace solver {

void use_blas_threads(unsigned threads) { openblas_set_num_threads(static_cast<int>(threads)); }

void release_blas_threads() { blas_thread_shutdown_(); }

}  // namespace solver
