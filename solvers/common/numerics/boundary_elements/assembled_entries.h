#pragma once

// Where the assembly writes in the system matrix: each zone's rows (the
// condition row of every element, the potential row of each offshore and
// depth-line element) over the zone's columns. The entries outside are the
// zeros of the system; only they need clearing before an assembly, so that
// the pages of a new matrix are first touched by the threads that assemble
// it, while others compute.

#include <complex>
#include <cstddef>
#include <functional>
#include <vector>

#include "solvers/common/numerics/boundary_elements/parallel_assembly.h"
#include "solvers/common/numerics/solver_options.h"
#include "solvers/common/numerics/boundary_elements/zone_model.h"

namespace solver {

// Calls each(g, at) for every zone g of `model` with where its rows go in
// the matrix `matrix` of order `order` (row-major), whose condition rows
// number `bc_rows` (bc_row_count), until a call returns false; false then.
bool for_each_zone_rows(const ZoneModel& model, std::complex<float>* matrix, std::size_t order, std::size_t bc_rows,
                        const std::function<bool(std::size_t, const ZoneRows&)>& each);

// Columns [begin, end) of one row.
struct ColumnSpan {
  std::size_t begin = 0, end = 0;
};

// spans[r]: the columns the assembly writes in row r, r < order.
std::vector<std::vector<ColumnSpan>> assembled_spans(const ZoneModel& model, std::size_t order, std::size_t bc_rows);

// Sets to zero the entries of the matrix `a` of order `order` (row-major)
// outside `spans`, the rows shared out among as many threads as the
// options allow for so many rows and entries.
void clear_unassembled(std::complex<float>* a, std::size_t order, const std::vector<std::vector<ColumnSpan>>& spans,
                       const SolverOptions& options);

}  // namespace solver
