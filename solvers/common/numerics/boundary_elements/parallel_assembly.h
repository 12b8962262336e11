#pragma once

// The rows of one zone of the boundary-element system: how an element's
// rows are formed from its integrals, and their assembly on several threads.

#include <complex>
#include <cstddef>
#include <span>

#include "solvers/common/numerics/boundary_elements/green_rows.h"
#include "solvers/common/numerics/progress_sink.h"
#include "solvers/common/numerics/dense_lu/row_scale_squares.h"
#include "solvers/common/numerics/solver_options.h"
#include "solvers/common/numerics/boundary_elements/zone_model.h"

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
  // Takes every piece of a row as it is written (when given).
  RowScaleSquares* scales = nullptr;
};

// Columns of a zone's rows: `count` of them from the zone's column `first`
// (0-based within the zone).
struct ZoneColumns {
  std::size_t first = 0;
  std::size_t count = 0;
};

// Writes the rows of element i (1-based) of zone z in the columns `columns`:
// its condition row from the normal-derivative entries h and the
// single-layer entries g (columns.count each), with the flux factor f on
// offshore and depth-line elements, and for those elements also potential
// row number `potential_index` of the zone.
void write_element_rows(const Zone& z, float f, std::size_t i, std::size_t potential_index,
                        const std::complex<float>* h, const std::complex<float>* g,
                        const ZoneRows& at, ZoneColumns columns);

// Bytes of one thread's tiles in assemble_zone_parallel.
double assembly_tile_bytes();

// The rows of every element of zone z one after the other, each
// normal-derivative row formed just before its element's rows are written,
// in the caller's buffers (NA entries each): the assembly stage 100 i / NA
// before row i. False on a confirmed cancel.
bool assemble_zone_by_rows(const Zone& z, float f, const ZoneRows& at, ProgressSink& progress,
                           ElementWork& work, std::span<std::complex<float>> h,
                           std::span<std::complex<float>> g);

// The rows of every element of zone z, formed on several threads in square
// tiles of element pairs: a tile of rows I and columns J also gives the
// tile of rows J and columns I, the two directions of a pair sharing their
// distance and Hankel functions. The same values as the row by row
// assembly, bit for bit. The assembly stage (100 x the share of tiles done)
// between chunks of tiles. A zone too small to share out among threads is
// assembled by rows. False on a confirmed cancel.
bool assemble_zone_parallel(const Zone& z, float f, const ZoneRows& at, ProgressSink& progress,
                            const SolverOptions& options);

}  // namespace solver
