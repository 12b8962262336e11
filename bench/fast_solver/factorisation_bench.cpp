// Factorisation and solve of random diagonally dominant single-precision
// complex systems of order N: the blocked factorisation against OpenBLAS's
// cgesv on the same matrix in the same run (counter `ratio`), and the
// sequential reference.
//   fast_solver_bench --benchmark_filter=Blocked
//   fast_solver_bench --benchmark_filter=Reference/2000

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <algorithm>
#include <chrono>
#include <complex>
#include <random>
#include <thread>
#include <vector>

#include "solvers/common/numerics/blocked_lu.h"
#include "solvers/common/numerics/complex_solve.h"
#include "solvers/common/numerics/reference_lu.h"

extern "C" void cgesv_(const int* n, const int* nrhs, std::complex<float>* a, const int* lda,
                       int* ipiv, std::complex<float>* b, const int* ldb, int* info);

namespace solver {
namespace {

using cfloat = std::complex<float>;

std::vector<cfloat> dominant_matrix(std::size_t n) {
  std::mt19937 gen(static_cast<unsigned>(n));
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<cfloat> a(n * n);
  for (cfloat& v : a) v = {u(gen), u(gen)};
  for (std::size_t i = 0; i < n; ++i) a[i * n + i] += static_cast<float>(n);
  return a;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double blocked_seconds(const std::vector<cfloat>& matrix, std::size_t n) {
  std::vector<cfloat> a = matrix, b(n, cfloat{1.0f, 0.0f});
  std::vector<std::size_t> pivot(n);
  NullProgress quiet;
  const auto start = std::chrono::steady_clock::now();
  const SolveResult r = blocked_complex_solve({a.data(), n, n}, b, pivot, 1, quiet, SolverOptions{});
  const double s = seconds_since(start);
  benchmark::DoNotOptimize(r);
  return s;
}

// The blocked factorisation stops OpenBLAS's workers when it ends; a small
// threaded product starts them again so that cgesv is timed without that.
void warm_up_blas_threads() {
  const int m = 256;
  std::vector<cfloat> x(static_cast<std::size_t>(m) * m, cfloat{1.0f, 0.0f}), y = x, z = x;
  const cfloat one{1.0f, 0.0f};
  cblas_cgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, m, m, m, &one, x.data(), m, y.data(), m,
              &one, z.data(), m);
  benchmark::DoNotOptimize(z.data());
}

// cgesv on the same matrix, transposed into column order.
double cgesv_seconds(const std::vector<cfloat>& matrix, std::size_t n) {
  std::vector<cfloat> a(n * n), b(n, cfloat{1.0f, 0.0f});
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) a[j * n + i] = matrix[i * n + j];
  std::vector<int> ipiv(n);
  const int order = static_cast<int>(n), one = 1;
  int info = 0;
  openblas_set_num_threads(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
  warm_up_blas_threads();
  const auto start = std::chrono::steady_clock::now();
  cgesv_(&order, &one, a.data(), &order, ipiv.data(), b.data(), &order, &info);
  const double s = seconds_since(start);
  benchmark::DoNotOptimize(info);
  return s;
}

// Best of three of each, alternating, so both see the same machine state.
void Blocked(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::vector<cfloat> matrix = dominant_matrix(n);
  double blocked = 1e30, lapack = 1e30;
  for (auto _ : state) {
    for (int round = 0; round < 3; ++round) {
      blocked = std::min(blocked, blocked_seconds(matrix, n));
      lapack = std::min(lapack, cgesv_seconds(matrix, n));
    }
    state.SetIterationTime(blocked);
  }
  state.counters["blocked_s"] = blocked;
  state.counters["cgesv_s"] = lapack;
  state.counters["ratio"] = blocked / lapack;
}

void Reference(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::vector<cfloat> matrix = dominant_matrix(n);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<cfloat> a = matrix, b(n, cfloat{1.0f, 0.0f});
    std::vector<std::size_t> pivot(n);
    NullProgress quiet;
    state.ResumeTiming();
    const SolveResult r = reference_complex_solve({a.data(), n, n}, b, pivot, 1, quiet);
    benchmark::DoNotOptimize(r);
  }
}

BENCHMARK(Blocked)->Arg(1000)->Arg(2000)->Arg(4000)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Reference)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace solver
