#pragma once

// The memory the boundary-element system of a run holds at its peak, as
// the system, its factorisation and the threads that assemble and evaluate
// it allocate it: what the entry frame checks against the memory that is
// available before a run starts.

#include <cstddef>

#include "solvers/common/numerics/solver_options.h"

namespace solver {

// Work space of one thread beyond its own arrays: its stack in use, its
// allocator arena and its share of the BLAS buffers.
inline constexpr double kThreadWorkBytes = 1 << 20;

// Bytes at the peak of a system of order `order` whose zones have at most
// `elements` elements, under `options`: the matrix, the right-hand side,
// the pivot vector, the row buffers and element work; in the multi-core
// form also the factorisation's row scales and substitution steps (it
// works in place), the packing space of the BLAS calls of its update,
// and each thread's tiles of the assembly, single-layer row of the
// evaluation and work space.
double system_peak_bytes(std::size_t order, std::size_t elements, const SolverOptions& options);

}  // namespace solver
