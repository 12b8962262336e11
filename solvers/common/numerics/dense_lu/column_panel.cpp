#include "solvers/common/numerics/dense_lu/column_panel.h"

#include <cblas.h>

#include <algorithm>
#include <utility>

#include "solvers/common/numerics/dense_lu/leaf_elimination.h"

namespace solver {

namespace {

using cfloat = std::complex<float>;

// Columns of a base case: one cache line of a row.
constexpr std::size_t kLeafColumns = 8;
// Rows copied together between the matrix and the panel.
constexpr std::size_t kCopyRows = 16;

const cfloat kOne{1.0f, 0.0f};
const cfloat kMinusOne{-1.0f, 0.0f};

blasint blas(std::size_t v) { return static_cast<blasint>(v); }

// Applies the exchanges of steps [s0, s1) to columns [c0, c1).
void exchange_rows(const PanelColumns& p, std::span<const std::size_t> pivot_rows, std::size_t s0, std::size_t s1,
                   std::size_t c0, std::size_t c1) {
  for (std::size_t c = c0; c < c1; ++c) {
    cfloat* column = &p.at(0, c);
    for (std::size_t k = s0; k < s1; ++k)
      if (pivot_rows[k] != k) std::swap(column[k], column[pivot_rows[k]]);
  }
}

// Columns [c0, c0 + w) from row c0 down, the steps before c0 applied to
// them; steps [c0, min(c0 + w, steps)) of the elimination.
std::size_t factorise_columns(const PanelColumns& p, std::span<const float> scale, std::span<std::size_t> pivot_rows,
                              std::size_t steps, std::size_t c0, std::size_t w) {
  const std::size_t last = std::min(c0 + w, steps);
  if (c0 >= last) return steps;
  if (w <= kLeafColumns) {
    const PanelColumns leaf{&p.at(c0, c0), p.rows - c0, w, p.stride};
    const std::size_t done = eliminate_leaf(leaf, scale.subspan(c0), pivot_rows.subspan(c0), last - c0);
    for (std::size_t j = c0; j < std::min(last, c0 + done + 1); ++j) pivot_rows[j] += c0;
    return done < last - c0 ? c0 + done : steps;
  }
  const std::size_t w1 = (w / 2 + kLeafColumns - 1) / kLeafColumns * kLeafColumns;
  const std::size_t middle = c0 + w1, end = c0 + w;
  const std::size_t left = factorise_columns(p, scale, pivot_rows, steps, c0, w1);
  if (left < steps) return left;
  // The right columns up to date with the left ones (even with no step of
  // their own left: the last row's values are tested after the last step).
  exchange_rows(p, pivot_rows, c0, std::min(middle, steps), middle, end);
  cblas_ctrsm(CblasColMajor, CblasLeft, CblasLower, CblasNoTrans, CblasUnit, blas(w1), blas(end - middle), &kOne,
              &p.at(c0, c0), blas(p.stride), &p.at(c0, middle), blas(p.stride));
  cblas_cgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, blas(p.rows - middle), blas(end - middle), blas(w1),
              &kMinusOne, &p.at(middle, c0), blas(p.stride), &p.at(c0, middle), blas(p.stride), &kOne,
              &p.at(middle, middle), blas(p.stride));
  const std::size_t right = factorise_columns(p, scale, pivot_rows, steps, middle, end - middle);
  if (right < steps) return right;
  exchange_rows(p, pivot_rows, middle, std::min(end, steps), c0, middle);
  return right;
}

}  // namespace

std::size_t factorise_panel(const PanelColumns& panel, std::span<const float> scale,
                            std::span<std::size_t> pivot_rows, std::size_t steps) {
  return factorise_columns(panel, scale, pivot_rows, steps, 0, panel.width);
}

void copy_into_panel(const cfloat* a, std::size_t ld, std::size_t r0, std::size_t r1, std::size_t c0,
                     const PanelColumns& panel) {
  for (std::size_t t = r0; t < r1; t += kCopyRows) {
    const std::size_t t1 = std::min(r1, t + kCopyRows);
    for (std::size_t c = 0; c < panel.width; ++c) {
      cfloat* column = &panel.at(t - r0, c);
      for (std::size_t i = t; i < t1; ++i) column[i - t] = a[i * ld + c0 + c];
    }
  }
}

void copy_from_panel(const PanelColumns& panel, cfloat* a, std::size_t ld, std::size_t r0, std::size_t r1,
                     std::size_t c0) {
  for (std::size_t t = r0; t < r1; t += kCopyRows) {
    const std::size_t t1 = std::min(r1, t + kCopyRows);
    for (std::size_t c = 0; c < panel.width; ++c) {
      const cfloat* column = &panel.at(t - r0, c);
      for (std::size_t i = t; i < t1; ++i) a[i * ld + c0 + c] = column[i - t];
    }
  }
}

}  // namespace solver
