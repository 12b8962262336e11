#pragma once

// The worker threads of OpenBLAS. Idle, they keep polling for work for a
// long while; the solver's own threads would have to share the cores with
// them. So the factorisation sends them to rest and calls BLAS
// single-threaded from threads of its own, and the assembly and the
// evaluation send them to rest before they start threads of their own
// (OpenBLAS starts its threads again on its next threaded call).

namespace solver {

// Threads for the level-3 calls that follow.
void use_blas_threads(unsigned threads);

// Stops OpenBLAS's worker threads until its next threaded call; does nothing
// while another computation of this process is inside BLAS calls.
void release_blas_threads();

// Held for the whole of a piece of work that calls BLAS and sets its thread
// count: no other computation of the process stops or resizes OpenBLAS's
// threads meanwhile. A second computation that needs BLAS waits for it.
class BlasSession {
 public:
  BlasSession();
  ~BlasSession();
  BlasSession(const BlasSession&) = delete;
  BlasSession& operator=(const BlasSession&) = delete;
};

}  // namespace solver
