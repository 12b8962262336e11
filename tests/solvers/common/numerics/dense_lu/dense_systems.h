#pragma once

// Dense test systems for the two factorisations, the decomposition the
// options in force name, and the measures by which their solutions are
// compared.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numeric>
#include <random>
#include <span>
#include <vector>

#include "solvers/common/numerics/dense_lu/lu_decomposition.h"

namespace solver::testing {

using cfloat = std::complex<float>;

struct Dense {
  explicit Dense(std::size_t n) : n(n), a(n * n) {}
  MatrixView view() { return {a.data(), n, n}; }
  cfloat& operator()(std::size_t i, std::size_t j) { return a[i * n + j]; }
  cfloat operator()(std::size_t i, std::size_t j) const { return a[i * n + j]; }
  std::size_t n;
  std::vector<cfloat> a;
};

// A decomposition in the form the solver options in force name, as the
// solvers' system takes it, over the caller's pivot vector or one of its
// own.
inline LuDecomposition decomposition_in_force(std::span<std::size_t> pivots = {}) {
  return LuDecomposition(LuOptions::from(solver_options()), pivots);
}

// Random entries in the unit square plus a strong diagonal, rows shuffled:
// well conditioned, and the elimination must exchange rows to find it.
inline Dense shuffled_system(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), gen);
  Dense m(n);
  const float diagonal = 2.0f * std::sqrt(static_cast<float>(n)) + 1.0f;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      m(order[i], j) = {u(gen) + (i == j ? diagonal : 0.0f), u(gen)};
  return m;
}

inline std::vector<cfloat> random_vector(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<cfloat> b(n);
  for (cfloat& v : b) v = {u(gen), u(gen)};
  return b;
}

// |A x - b| / (|A| |x|) in double, Frobenius and Euclidean norms.
inline double relative_residual(const Dense& a, const std::vector<cfloat>& x,
                                const std::vector<cfloat>& b) {
  double r2 = 0, a2 = 0, x2 = 0;
  for (std::size_t i = 0; i < a.n; ++i) {
    std::complex<double> s = -std::complex<double>(b[i]);
    for (std::size_t j = 0; j < a.n; ++j) {
      s += std::complex<double>(a(i, j)) * std::complex<double>(x[j]);
      a2 += std::norm(std::complex<double>(a(i, j)));
    }
    r2 += std::norm(s);
    x2 += std::norm(std::complex<double>(x[i]));
  }
  return std::sqrt(r2) / (std::sqrt(a2) * std::sqrt(x2));
}

// |x - y| / |y|.
inline double relative_difference(const std::vector<cfloat>& x, const std::vector<cfloat>& y) {
  double d2 = 0, y2 = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    d2 += std::norm(std::complex<double>(x[i]) - std::complex<double>(y[i]));
    y2 += std::norm(std::complex<double>(y[i]));
  }
  return std::sqrt(d2) / std::sqrt(y2);
}

}  // namespace solver::testing
