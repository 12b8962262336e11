#include "solvers/common/blocked_lu.h"

#include <cblas.h>

#include <algorithm>
#include <vector>

#include "solvers/common/pivot_rule.h"

namespace solver {

using namespace pivot_rule;

namespace {

// Columns per base case of the recursive block factorisation.
constexpr std::size_t kLeafColumns = 1;
// Rows of work each BLAS thread should have at least.
constexpr std::size_t kRowsPerThread = 96;

class BlockedLu {
 public:
  BlockedLu(const MatrixView& a, std::span<std::size_t> pivot, std::span<const float> scale,
            SolveResult& result)
      : a_(a), n_(a.n), pivot_(pivot), scale_(scale), result_(result) {}

  // Factorises columns [c0, c0 + w) (rows c0 .. n - 1), all earlier steps
  // already applied to them, with whole-row exchanges inside these columns.
  // False on a matrix error.
  bool factorise_columns(std::size_t c0, std::size_t w) {
    if (w <= kLeafColumns) return factorise_column(c0);
    const std::size_t w1 = w / 2;
    const std::size_t w2 = w - w1;
    if (!factorise_columns(c0, w1)) return false;
    exchange_rows(c0, c0 + w1, c0 + w1, c0 + w);
    update(c0, w1, c0 + w1, w2);
    if (!factorise_columns(c0 + w1, w2)) return false;
    exchange_rows(c0 + w1, c0 + w, c0, c0 + w1);
    return true;
  }

  // Brings columns [c, n) up to date with the factorised block [k0, k1):
  // exchanges, triangular solve for the block's rows, product for the rest.
  void update_trailing(std::size_t k0, std::size_t k1) {
    if (k1 >= n_) return;
    exchange_rows(k0, k1, k1, n_);
    update(k0, k1 - k0, k1, n_ - k1);
  }

  // Undoes, in the multipliers of block [k0, k1), the exchanges of the
  // block's later steps: a multiplier stays in the row where it was formed.
  void restore_multipliers(std::size_t k0, std::size_t k1) {
    for (std::size_t k = k1; k-- > k0 + 1;) {
      const std::size_t p = pivot_[k];
      if (p != k) std::swap_ranges(&a_(k, k0), &a_(k, k0) + (k - k0), &a_(p, k0));
    }
  }

 private:
  bool factorise_column(std::size_t k) {
    if (k + 1 >= n_) return true;  // the last column has no step
    const auto [p, best] = find_pivot(a_, k, scale_);
    pivot_[k] = p;
    if (best < kThreshold) {
      result_.failed_step = k;
      return false;
    }
    if (p != k) std::swap(a_(k, k), a_(p, k));
    const cfloat diagonal = a_(k, k);
    for (std::size_t i = k + 1; i < n_; ++i) a_(i, k) = divide(a_(i, k), diagonal);
    return true;
  }

  // Applies the exchanges of steps [s0, s1) to columns [c0, c1).
  void exchange_rows(std::size_t s0, std::size_t s1, std::size_t c0, std::size_t c1) {
    for (std::size_t k = s0; k < s1 && k + 1 < n_; ++k) {
      const std::size_t p = pivot_[k];
      if (p != k) std::swap_ranges(&a_(k, c0), &a_(k, c0) + (c1 - c0), &a_(p, c0));
    }
  }

  // With the factorised columns [k0, k0 + w): U12 = L11^-1 A12 for rows
  // [k0, k0 + w) and A22 -= L21 U12 below, in columns [c, c + cw).
  void update(std::size_t k0, std::size_t w, std::size_t c, std::size_t cw) {
    const cfloat one{1.0f, 0.0f};
    const cfloat minus_one{-1.0f, 0.0f};
    const auto ld = static_cast<blasint>(a_.ld);
    cblas_ctrsm(CblasRowMajor, CblasLeft, CblasLower, CblasNoTrans, CblasUnit,
                static_cast<blasint>(w), static_cast<blasint>(cw), &one, &a_(k0, k0), ld,
                &a_(k0, c), ld);
    const std::size_t below = n_ - (k0 + w);
    if (below == 0) return;
    cblas_cgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, static_cast<blasint>(below),
                static_cast<blasint>(cw), static_cast<blasint>(w), &minus_one, &a_(k0 + w, k0),
                ld, &a_(k0, c), ld, &one, &a_(k0 + w, c), ld);
  }

  const MatrixView& a_;
  const std::size_t n_;
  std::span<std::size_t> pivot_;
  std::span<const float> scale_;
  SolveResult& result_;
};

enum class Scan { ok, matrix_error, cancelled };

// Row scan: scale of each row on entry, pivot vector reset.
Scan scan_rows(const MatrixView& a, std::span<std::size_t> pivot, std::vector<float>& scale,
               std::size_t block, ProgressSink& progress, SolveResult& result) {
  const std::size_t n = a.n;
  for (std::size_t i = 0; i < n; ++i) {
    if ((i % block == 0) && !progress.set_bar(kRowBar, percent(i + 1, n))) return Scan::cancelled;
    pivot[i] = i;
    scale[i] = row_scale(a, i);
    if (scale[i] < kThreshold) {
      result.failed_row = i;
      return Scan::matrix_error;
    }
  }
  return Scan::ok;
}

Scan factorise(const MatrixView& a, std::span<std::size_t> pivot, ProgressSink& progress,
               const SolverOptions& options, SolveResult& result) {
  const std::size_t n = a.n;
  const std::size_t block = block_columns(options);
  std::vector<float> scale(n);
  const Scan scanned = scan_rows(a, pivot, scale, block, progress, result);
  if (scanned != Scan::ok) return scanned;
  openblas_set_num_threads(static_cast<int>(thread_count(options, n, kRowsPerThread)));
  BlockedLu lu(a, pivot, scale, result);
  for (std::size_t k0 = 0; k0 + 1 < n; k0 += block) {
    if (!progress.set_bar(kStepBar, percent(k0 + 1, n - 1))) return Scan::cancelled;
    const std::size_t k1 = std::min(n, k0 + block);
    if (!lu.factorise_columns(k0, k1 - k0)) return Scan::matrix_error;
    lu.update_trailing(k0, k1);
    lu.restore_multipliers(k0, k1);
  }
  if (n > 1 && scaled_modulus(a(n - 1, n - 1), scale[n - 1]) < kThreshold) {
    result.failed_step = n - 1;
    return Scan::matrix_error;
  }
  return Scan::ok;
}

}  // namespace

SolveResult blocked_complex_solve(const MatrixView& a, std::span<cfloat> b,
                                  std::span<std::size_t> pivot, int mode, ProgressSink& progress,
                                  const SolverOptions& options) {
  // A system of one block gains nothing from blocks and BLAS.
  if (a.n <= block_columns(options)) return reference_complex_solve(a, b, pivot, mode, progress);
  SolveResult result;
  if (mode >= 0) {
    const Scan f = factorise(a, pivot, progress, options, result);
    if (f == Scan::cancelled) {
      result.cancelled = true;
      return result;
    }
    if (f == Scan::matrix_error) {
      result.status = kMatrixError;
      return result;
    }
  }
  result.cancelled = !substitute_factors(a, b, pivot, progress);
  return result;
}

}  // namespace solver
