#include "solvers/common/numerics/boundary_elements/system_memory.h"

#include <complex>

#include "solvers/common/numerics/dense_lu/blocked_lu.h"
#include "solvers/common/numerics/boundary_elements/parallel_assembly.h"

namespace solver {

double system_peak_bytes(std::size_t order, std::size_t elements, const SolverOptions& options) {
  const double n = static_cast<double>(order);
  const double mb = static_cast<double>(elements);
  constexpr double entry = sizeof(std::complex<float>);
  constexpr double index = sizeof(std::size_t);
  const double matrix = entry * n * n;
  const double vectors = entry * n + index * n;       // right-hand side, pivots
  const double rows = 2 * entry * mb + 5 * 4.0 * mb;  // normal and single-layer rows, element work
  double bytes = matrix + vectors + rows;
  if (options.algorithm == SolverAlgorithm::reference) return bytes + 4.0 * n;  // row scales
  // The factorisation works in place: row scales and substitution steps,
  // two blocks of columns copied out while they are factorised and used,
  // and the BLAS calls of its update pack their operands, up to two blocks
  // of columns of the matrix between them (measured: a run of order 16,000
  // came within 0.3 MB of a count with one block for them, one of 8,000
  // within 9 MB); and the layout of the work after each block.
  // The rows' scales are also taken as the assembly writes them, and the
  // forward pass along with the factorisation works on a copy of the
  // right-hand side.
  const double scales_and_steps = 4.0 * n + index * n + 2 * 4.0 * n + entry * n;
  const double packing = 4 * entry * n * static_cast<double>(block_columns(options));
  // The members, and two threads of their own: the one that touches the
  // matrix's pages while the data is read, and the one that forms
  // evaluation rows beside the back substitution.
  const double threads = thread_count(options, order, 1) + 2;
  const double per_thread = assembly_tile_bytes() + entry * mb + kThreadWorkBytes;
  return bytes + scales_and_steps + packing + threads * per_thread + blocked_schedule_bytes(order, options);
}

}  // namespace solver
