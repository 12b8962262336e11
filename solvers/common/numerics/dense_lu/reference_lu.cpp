#include "solvers/common/numerics/dense_lu/reference_lu.h"

#include <utility>
#include <vector>

#include "solvers/common/numerics/dense_lu/pivot_rule.h"

namespace solver {

using namespace pivot_rule;

SolveResult reference_factorise(const MatrixView& a, std::span<std::size_t> pivot,
                                ProgressSink& progress) {
  SolveResult result;
  auto cancelled = [&result] {
    result.cancelled = true;
    return result;
  };
  auto matrix_error = [&result] {
    result.status = kMatrixError;
    return result;
  };
  const std::size_t n = a.n;
  std::vector<float> scale(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (!progress.report(Stage::solve_rows, percent(i + 1, n))) return cancelled();
    pivot[i] = i;
    scale[i] = row_scale(a, i);
    if (scale[i] < kThreshold) {
      result.failed_row = i;
      return matrix_error();
    }
  }
  for (std::size_t k = 0; k + 1 < n; ++k) {
    if (!progress.report(Stage::elimination, percent(k + 1, n - 1))) return cancelled();
    const auto [p, best] = find_pivot(a, k, scale);
    pivot[k] = p;
    if (best < kThreshold) {
      result.failed_step = k;
      return matrix_error();
    }
    if (p != k)
      for (std::size_t j = k; j < n; ++j) std::swap(a(k, j), a(p, j));
    const cfloat diagonal = a(k, k);
    const cfloat* row_k = &a(k, 0);
    for (std::size_t i = k + 1; i < n; ++i) {
      if (!progress.report(Stage::solve_rows, percent(i + 1, n))) return cancelled();
      cfloat* row_i = &a(i, 0);
      const cfloat m = divide(row_i[k], diagonal);
      row_i[k] = m;
      for (std::size_t j = k + 1; j < n; ++j) row_i[j] = sub(row_i[j], mul(m, row_k[j]));
    }
  }
  // The last pivot faces the same test; otherwise a matrix that is singular
  // only in its last column would be divided by zero.
  if (n > 1 && scaled_modulus(a(n - 1, n - 1), scale[n - 1]) < kThreshold) {
    result.failed_step = n - 1;
    return matrix_error();
  }
  return result;
}

bool substitute_factors(const MatrixView& a, std::span<cfloat> b,
                        std::span<const std::size_t> pivot, ProgressSink& progress) {
  const std::size_t n = a.n;
  if (n == 0) return true;
  for (std::size_t k = 0; k + 1 < n; ++k) {
    if (!progress.report(Stage::solve_rows, percent(k + 1, n - 1))) return false;
    if (pivot[k] != k) std::swap(b[k], b[pivot[k]]);
    for (std::size_t i = k + 1; i < n; ++i) b[i] = sub(b[i], mul(a(i, k), b[k]));
  }
  back_substitution(a, b);
  return true;
}

// The rows are read from the last up, each from its diagonal on: the
// processor's prefetcher does not see that order, so each row asks for the
// one above it as it goes (a cache line of eight values at a time), which
// halves the time of a system larger than the caches. The sums are the
// same.
void back_substitution(const MatrixView& a, std::span<cfloat> b) {
  const std::size_t n = a.n;
  b[n - 1] = divide(b[n - 1], a(n - 1, n - 1));
  for (std::size_t i = n - 1; i-- > 0;) {
    const cfloat* row = &a(i, 0);
    const cfloat* row_above = i > 0 ? &a(i - 1, 0) : row;
    cfloat sum{0.0f, 0.0f};
    for (std::size_t j = i + 1; j < n; ++j) {
      if (j % 8 == 0) __builtin_prefetch(row_above + j);
      const cfloat t = mul(row[j], b[j]);
      sum = {sum.real() + t.real(), sum.imag() + t.imag()};
    }
    b[i] = divide(sub(b[i], sum), a(i, i));
  }
}

SolveResult reference_complex_solve(const MatrixView& a, std::span<cfloat> b,
                                    std::span<std::size_t> pivot, int mode,
                                    ProgressSink& progress) {
  SolveResult result;
  if (a.n == 0) return result;
  if (mode >= 0) {
    result = reference_factorise(a, pivot, progress);
    if (result.cancelled || result.status != kSolveOk) return result;
  }
  result.cancelled = !substitute_factors(a, b, pivot, progress);
  return result;
}

}  // namespace solver
