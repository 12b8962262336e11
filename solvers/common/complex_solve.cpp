/*
 * Solves a dense complex system by Gaussian elimination with scaled partial pivoting, asking the
 * progress sink at each row and step whether to go on. factorise() overwrites the matrix with its
 * factors and records the row exchanges; substitute() replays these on the right-hand side. With a
 * negative mode only the second part runs, so matrix and pivot must be unchanged since they were
 * factorised.
 */
#include "solvers/common/complex_solve.h"

#include <cmath>
#include <utility>
#include <vector>

namespace solver {

namespace {

using cfloat = std::complex<float>;

constexpr int kRowBar = 1003;
constexpr int kStepBar = 1006;
constexpr float kThreshold = 1e-7f;

float modulus(cfloat a) { return std::sqrt(a.real() * a.real() + a.imag() * a.imag()); }

// scale must not be zero; factorise() rejects such rows before it gets here. For example, 3+4i
// with scale 10 gives 0.5.
float scaled_modulus(cfloat a, float scale) { return modulus({a.real() / scale, a.imag() / scale}); }

cfloat mul(cfloat a, cfloat b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

cfloat sub(cfloat a, cfloat b) { return {a.real() - b.real(), a.imag() - b.imag()}; }

// Multiplies by the conjugate of b over its squared modulus, so b must not be zero. (1+2i)/(1+i):
// inv is 0.5 and the result 1.5+0.5i.
cfloat divide(cfloat a, cfloat b) {
  const float inv = 1.0f / (b.real() * b.real() + b.imag() * b.imag());
  return {(a.real() * b.real() + a.imag() * b.imag()) * inv,
          (b.real() * a.imag() - b.imag() * a.real()) * inv};
}

// Rounds down: 2 of 3 gives 66. n must not be zero.
int percent(std::size_t i, std::size_t n) { return static_cast<int>(100 * i / n); }

enum class Factorised { ok, matrix_error, cancelled };

Factorised factorise(const MatrixView& a, std::span<std::size_t> pivot, ProgressSink& progress) {
  const std::size_t n = a.n;
  std::vector<float> scale(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (!progress.set_bar(kRowBar, percent(i + 1, n))) return Factorised::cancelled;
    pivot[i] = i;
    float largest = 0.0f;
    for (std::size_t j = 0; j < n; ++j) {
      const float m = modulus(a(i, j));
      if (m > largest) largest = m;
    }
    scale[i] = largest;
    if (largest < kThreshold) return Factorised::matrix_error;
  }
  // A matrix of order 1 skips this loop; the row scale test has already covered its only pivot.
  for (std::size_t k = 0; k + 1 < n; ++k) {
    if (!progress.set_bar(kStepBar, percent(k + 1, n - 1))) return Factorised::cancelled;
    std::size_t p = k;
    float best = -1.0f;
    for (std::size_t i = k; i < n; ++i) {
      const float value = scaled_modulus(a(i, k), scale[i]);
      // With >= the last of equal candidates wins: scaled values 0.5, 1, 1 select the third row. A
      // plain > would change the exchanges and the rounding.
      if (value >= best) {
        best = value;
        p = i;
      }
    }
    pivot[k] = p;
    if (best < kThreshold) return Factorised::matrix_error;
    // Only columns from k on are exchanged. Earlier multipliers stay in the row where they were
    // formed, and substitute() depends on that.
    if (p != k)
      for (std::size_t j = k; j < n; ++j) std::swap(a(k, j), a(p, j));
    const cfloat diagonal = a(k, k);
    const cfloat* row_k = &a(k, 0);
    for (std::size_t i = k + 1; i < n; ++i) {
      if (!progress.set_bar(kRowBar, percent(i + 1, n))) return Factorised::cancelled;
      cfloat* row_i = &a(i, 0);
      const cfloat m = divide(row_i[k], diagonal);
      // The multiplier is stored where the eliminated entry would now be zero.
      row_i[k] = m;
      for (std::size_t j = k + 1; j < n; ++j) row_i[j] = sub(row_i[j], mul(m, row_k[j]));
    }
  }
  // The last pivot faces the same test; otherwise a matrix that is singular
  // only in its last column would be divided by zero.
  if (n > 1 && scaled_modulus(a(n - 1, n - 1), scale[n - 1]) < kThreshold)
    return Factorised::matrix_error;
  return Factorised::ok;
}

bool substitute(const MatrixView& a, std::span<cfloat> b, std::span<const std::size_t> pivot,
                ProgressSink& progress) {
  const std::size_t n = a.n;
  for (std::size_t k = 0; k + 1 < n; ++k) {
    if (!progress.set_bar(kRowBar, percent(k + 1, n - 1))) return false;
    // Each exchange comes just before its own elimination step; doing all of them first would pair
    // multipliers with the wrong rows.
    if (pivot[k] != k) std::swap(b[k], b[pivot[k]]);
    for (std::size_t i = k + 1; i < n; ++i) b[i] = sub(b[i], mul(a(i, k), b[k]));
  }
  b[n - 1] = divide(b[n - 1], a(n - 1, n - 1));
  // The test precedes the decrement, so the unsigned index ends safely at 0: for n = 3 it takes 1,
  // then 0.
  for (std::size_t i = n - 1; i-- > 0;) {
    cfloat sum{0.0f, 0.0f};
    for (std::size_t j = i + 1; j < n; ++j) {
      const cfloat t = mul(a(i, j), b[j]);
      sum = {sum.real() + t.real(), sum.imag() + t.imag()};
    }
    b[i] = divide(sub(b[i], sum), a(i, i));
  }
  return true;
}

}  // namespace

SolveResult COMPLEXSOLVE(const MatrixView& a, std::span<cfloat> b, std::span<std::size_t> pivot,
                         int mode, ProgressSink& progress) {
  SolveResult result;
  // Returns before substitute(), whose n - 1 would wrap around for an empty system.
  if (a.n == 0) return result;
  if (mode >= 0) {
    const Factorised f = factorise(a, pivot, progress);
    if (f == Factorised::cancelled) {
      result.cancelled = true;
      return result;
    }
    if (f == Factorised::matrix_error) {
      result.status = kMatrixError;
      return result;
    }
  }
  result.cancelled = !substitute(a, b, pivot, progress);
  return result;
}

SolveResult COMPLEXSOLVE(const MatrixView& a, std::span<cfloat> b, ProgressSink& progress) {
  std::vector<std::size_t> pivot(a.n);
  return COMPLEXSOLVE(a, b, pivot, 1, progress);
}

}  // namespace solver
