#pragma once

// The rows of one zone of the boundary-element system: how an element's
// rows are formed from its integrals, and their assembly on several threads.

#include <complex>
#include <cstddef>

#include "solvers/common/numerics/progress_sink.h"
#include "solvers/common/numerics/solver_options.h"
#include "solvers/common/numerics/zone_model.h"

namespace solver {

// Where the rows of one zone go in the system matrix (row-major, leading
// dimension ld): its first condition row, first potential row and first
// column, all 0-based.
struct ZoneRows {
  std::complex<float>* matrix = nullptr;
  std::size_t ld = 0;
  std::size_t bc_row = 0;
  std::size_t potential_row = 0;
  std::size_t column = 0;
};

// Writes the rows of element i (1-based) of zone z: its condition row from
// the normal-derivative row h and the single-layer row g (NA entries each),
// with the flux factor f on offshore and depth-line elements, and for those
// elements also potential row number `potential_index` of the zone.
void write_element_rows(const Zone& z, float f, std::size_t i, std::size_t potential_index,
                        const std::complex<float>* h, const std::complex<float>* g,
                        const ZoneRows& at);

// The rows of every element of zone z, formed on several threads, the
// assembly stage (100 i / NA) between chunks of rows. False on a confirmed cancel.
bool assemble_zone_parallel(const Zone& z, float f, const ZoneRows& at, ProgressSink& progress,
                            const SolverOptions& options);

}  // namespace solver
