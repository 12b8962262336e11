#pragma once

// The back substitution of the blocked solve: back_substitution's values bit
// for bit (each row's sum of products formed in the same order, from the
// diagonal on, starting from zero), with the products four at a time where
// the processor has AVX2. The sums are one chain of dependent additions,
// each row's starting with the value the row below has just produced, so
// only the work beside the chain can be taken off it.

#include <complex>
#include <cstddef>
#include <span>

#include "solvers/common/numerics/dense_lu/dense_matrix.h"

namespace solver {

// b = U^-1 b, U the upper triangle of a with its diagonal.
void backward_pass(const MatrixView& a, std::span<std::complex<float>> b);

// The same for `sides` right-hand sides side by side (position k of side r
// at b[k * sides + r]), each one's values those of backward_pass alone.
void backward_pass(const MatrixView& a, std::span<std::complex<float>> b, std::size_t sides);

}  // namespace solver
