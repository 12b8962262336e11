#pragma once

// The factorisation of a tall panel of columns on one thread, the panel
// copied out of the (row-ordered) system into a buffer of its own held
// column by column: recursively, the wide steps by single-threaded BLAS
// products, the narrow ones by eliminate_leaf. The pivots are chosen by the
// pivot rule, rows are exchanged across the whole panel, and the values are
// those of the sequential elimination up to the rounding of the products.

#include <complex>
#include <cstddef>
#include <span>

#include "solvers/common/numerics/dense_lu/leaf_elimination.h"

namespace solver {

// Steps 0 .. steps - 1 (steps <= width, steps < rows) of the elimination
// of `panel`, each as in eliminate_leaf: pivot_rows[j] is the panel row
// exchanged with row j (scale[i] being row i's). Returns the steps done
// without a matrix error: `steps`, or the step whose pivot is below the
// threshold (its pivot row set; the panel then holds no usable values).
std::size_t factorise_panel(const PanelColumns& panel, std::span<const float> scale,
                            std::span<std::size_t> pivot_rows, std::size_t steps);

// Rows [r0, r1) and columns [c0, c0 + width) of a row-ordered matrix
// (row i from a + i * ld) into `panel`, row r0 first, and back.
void copy_into_panel(const std::complex<float>* a, std::size_t ld, std::size_t r0, std::size_t r1,
                     std::size_t c0, const PanelColumns& panel);
void copy_from_panel(const PanelColumns& panel, std::complex<float>* a, std::size_t ld, std::size_t r0,
                     std::size_t r1, std::size_t c0);

}  // namespace solver
