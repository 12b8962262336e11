#pragma once

// The elimination of a few columns of a tall panel on one thread, the panel
// held column by column so that every step runs down contiguous memory:
// the pivot search, the multipliers and the updates of the later columns,
// eight rows at a time where the processor has AVX2. Every value is formed
// with the pivot rule's arithmetic (the same divisions, square roots,
// products and sums in the same order as the sequential elimination), so
// the vector and the scalar forms give the same bits and the same pivots.

#include <complex>
#include <cstddef>
#include <span>

namespace solver {

// `rows` x `width` values held column by column, column c from
// data + c * stride.
struct PanelColumns {
  std::complex<float>* data = nullptr;
  std::size_t rows = 0;
  std::size_t width = 0;
  std::size_t stride = 0;

  std::complex<float>* column(std::size_t c) const { return data + c * stride; }
  std::complex<float>& at(std::size_t i, std::size_t j) const { return data[j * stride + i]; }
};

// Steps 0 .. steps - 1 of the elimination of `leaf`: step j chooses among
// rows j .. rows - 1 the row of the largest scaled modulus in column j
// (scale[i] for row i, the later row on equal values), exchanges it whole
// with row j, forms the multipliers below it in column j and subtracts
// from the later columns. pivot_rows[j] is the chosen row (j when no value
// compares, as when all are NaN). Returns the steps done without a matrix
// error: `steps`, or the step whose pivot is below the threshold.
std::size_t eliminate_leaf(const PanelColumns& leaf, std::span<const float> scale, std::span<std::size_t> pivot_rows,
                           std::size_t steps);

}  // namespace solver
