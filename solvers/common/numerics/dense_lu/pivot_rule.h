#pragma once

// The arithmetic of COMPLEXSOLVE's elimination that every form of it shares:
// the modulus, the scaled pivot value, the complex division as the solver
// forms it, and the thresholds of a matrix error.

#include <cmath>
#include <complex>
#include <cstddef>
#include <span>

#include "solvers/common/numerics/dense_lu/dense_matrix.h"

namespace solver::pivot_rule {

using cfloat = std::complex<float>;

inline constexpr float kThreshold = 1e-7f;

inline float squared_modulus(cfloat a) { return a.real() * a.real() + a.imag() * a.imag(); }

inline float modulus(cfloat a) { return std::sqrt(squared_modulus(a)); }

// |a| / scale as the pivot search compares it: each part divided first.
inline float scaled_modulus(cfloat a, float scale) {
  return modulus({a.real() / scale, a.imag() / scale});
}

inline cfloat mul(cfloat a, cfloat b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

inline cfloat sub(cfloat a, cfloat b) { return {a.real() - b.real(), a.imag() - b.imag()}; }

// a / b with 1 / |b|^2 formed once.
inline cfloat divide(cfloat a, cfloat b) {
  const float inv = 1.0f / (b.real() * b.real() + b.imag() * b.imag());
  return {(a.real() * b.real() + a.imag() * b.imag()) * inv,
          (b.real() * a.imag() - b.imag() * a.real()) * inv};
}

// The largest modulus in row i of a: the square root of the largest
// re^2 + im^2, the same value as the largest of the moduli (the square
// root is monotonic and its result correctly rounded), with one root
// instead of one per entry; NaN is passed over in both.
inline float row_scale(const MatrixView& a, std::size_t i) {
  const cfloat* row = &a(i, 0);
  float largest = 0.0f;
  for (std::size_t j = 0; j < a.n; ++j) {
    const float m = squared_modulus(row[j]);
    if (m > largest) largest = m;
  }
  return std::sqrt(largest);
}

struct Pivot {
  std::size_t row = 0;
  float value = -1.0f;  // its scaled modulus
};

// The pivot of step k: the row i in [k, n) of the largest |at(i)| / scale[i],
// at(i) being element (i, k), the later row on equal values.
template <typename Column>
Pivot find_pivot(std::size_t k, std::size_t n, std::span<const float> scale, Column at) {
  Pivot best{k, -1.0f};
  for (std::size_t i = k; i < n; ++i) {
    const float value = scaled_modulus(at(i), scale[i]);
    if (value >= best.value) best = {i, value};
  }
  return best;
}

inline Pivot find_pivot(const MatrixView& a, std::size_t k, std::span<const float> scale) {
  return find_pivot(k, a.n, scale, [&](std::size_t i) { return a(i, k); });
}

inline int percent(std::size_t i, std::size_t n) { return static_cast<int>(100 * i / n); }

}  // namespace solver::pivot_rule
