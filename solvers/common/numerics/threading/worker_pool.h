#pragma once

// A pool of worker threads for the solver's teams and loops (one in each
// solver library, which carries its own copy of this code): started once
// and kept, so that the many short parallel pieces of a run
// (a substitution per direction, a factorisation per frequency, the loops
// of assembly and evaluation) do not each pay for starting threads, which
// costs about 2 ms for sixteen threads in a virtual machine. A worker waits
// a little for the next piece by polling, then sleeps. One caller at a
// time holds the pool; another caller meanwhile (another computation, or a
// piece of work started inside one) gets no pool and starts threads of its
// own.

#include <functional>

namespace solver {

// Runs job(0) on the calling thread and job(1) .. job(h) on h other
// threads, h <= helpers being as many as the system gives, and returns when
// all have returned. `ready(h)` is called first, on the calling thread, so
// that the job knows how many run it. The other threads' jobs must not
// throw; an exception from job(0) leaves once they have returned.
void run_with_helpers(unsigned helpers, const std::function<void(unsigned)>& ready,
                      const std::function<void(unsigned)>& job);

}  // namespace solver
