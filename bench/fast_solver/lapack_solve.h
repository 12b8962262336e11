#pragma once

// OpenBLAS's own solver as the measure of the project's factorisation:
// cgesv of a random diagonally dominant system, column order, its worker
// threads started before the clock runs.

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <algorithm>
#include <chrono>
#include <complex>
#include <random>
#include <thread>
#include <vector>

#include "solvers/common/numerics/solver_options.h"

extern "C" void cgesv_(const int* n, const int* nrhs, std::complex<float>* a, const int* lda,
                       int* ipiv, std::complex<float>* b, const int* ldb, int* info);

namespace solver::bench {

using cfloat = std::complex<float>;

inline std::vector<cfloat> dominant_matrix(std::size_t n) {
  std::mt19937 gen(static_cast<unsigned>(n));
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<cfloat> a(n * n);
  for (cfloat& v : a) v = {u(gen), u(gen)};
  for (std::size_t i = 0; i < n; ++i) a[i * n + i] += static_cast<float>(n);
  return a;
}

inline double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The blocked factorisation stops OpenBLAS's workers when it ends; a small
// threaded product starts them again so that cgesv is timed without that.
inline void warm_up_blas_threads() {
  const int m = 256;
  std::vector<cfloat> x(static_cast<std::size_t>(m) * m, cfloat{1.0f, 0.0f}), y = x, z = x;
  const cfloat one{1.0f, 0.0f};
  cblas_cgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, m, m, m, &one, x.data(), m, y.data(), m,
              &one, z.data(), m);
  benchmark::DoNotOptimize(z.data());
}

// The threads both solvers get: KESTROW_SOLVER_THREADS, else every core.
inline int bench_threads() {
  const unsigned limit = solver_options().threads;
  return static_cast<int>(limit > 0 ? limit : std::max(1u, std::thread::hardware_concurrency()));
}

// cgesv on the (row-major) matrix, transposed into column order, on
// bench_threads() threads.
inline double cgesv_seconds(const std::vector<cfloat>& matrix, std::size_t n) {
  std::vector<cfloat> a(n * n), b(n, cfloat{1.0f, 0.0f});
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) a[j * n + i] = matrix[i * n + j];
  std::vector<int> ipiv(n);
  const int order = static_cast<int>(n), one = 1;
  int info = 0;
  openblas_set_num_threads(bench_threads());
  warm_up_blas_threads();
  const auto start = std::chrono::steady_clock::now();
  cgesv_(&order, &one, a.data(), &order, ipiv.data(), b.data(), &order, &info);
  const double s = seconds_since(start);
  benchmark::DoNotOptimize(info);
  return s;
}

}  // namespace solver::bench
