#pragma once

// One lock for the whole process around OpenBLAS's thread pool. OpenBLAS is
// loaded once per process, but each solver library carries its own copy of
// the common solver code; this small shared library is the one place both
// copies meet, so that a computation of one library never stops or resizes
// the pool while the other is inside a BLAS call.

extern "C" {

// Recursive: the thread that holds it may take it again.
void solver_blas_guard_lock(void);
void solver_blas_guard_unlock(void);
// Non-zero when the lock was taken.
int solver_blas_guard_try_lock(void);

}
