#pragma once

// The worker threads of OpenBLAS. Idle, they keep polling for work for a
// long while; the solver's own threads would have to share the cores with
// them. So the factorisation asks for the threads it wants and sends them to
// rest when it ends, and the assembly and the evaluation do the same before
// they start threads of their own (OpenBLAS starts its threads again on its
// next threaded call).

namespace solver {

// Threads for the level-3 calls that follow.
void use_blas_threads(unsigned threads);

// Stops OpenBLAS's worker threads until its next threaded call.
void release_blas_threads();

}  // namespace solver
