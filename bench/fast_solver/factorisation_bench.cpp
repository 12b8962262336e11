// Factorisation and solve of random diagonally dominant single-precision
// complex systems of order N: the blocked factorisation against OpenBLAS's
// cgesv on the same matrix in the same run, best of three of each taken in
// turn (counters blocked_s, cgesv_s, ratio), and the sequential reference.
// BM_Blocked/N/B/L: B columns per block (0: the default, 96 to 192 by N), L = 1 with
// look-ahead (the default form), 0 with the blocks strictly in turn. Both
// solvers take KESTROW_SOLVER_THREADS threads (default: every core).
//   fast_solver_bench --benchmark_filter='Blocked/.*/0/1'    the default form, N = 1,000 .. 8,000
//   fast_solver_bench --benchmark_filter='Blocked/4000/'     the variants side by side
//   fast_solver_bench --benchmark_filter=Reference/2000
// BM_PanelChain/N: the dependent chain inside the factorisation and the
// solve, on one thread: each block's factorisation on its column-ordered
// copy (the blocks of the default widths, each from its first row down;
// every block waits for the one before, so their sum bounds the blocked
// factorisation from below whatever the other threads do), and the back
// substitution (one chain of sums, as the reference forms it: back_s by
// the reference's loop, backward_s by the blocked solve's); against cgesv
// of the same order (counters panels_s, back_s, backward_s, cgesv_s,
// panels_per_cgesv).
//   fast_solver_bench --benchmark_filter=PanelChain
// On a quiet machine, for the table of factorisation and whole runs
// (phases, peak resident memory, cgesv in the same run):
//   cmake --build build --target fast_solver_bench pellorn_phases_bench
//   build/bin/fast_solver_bench --benchmark_filter='Blocked/(1000|2000|4000|8000)/'
//   build/bin/pellorn_phases_bench --large

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <complex>
#include <random>
#include <span>
#include <vector>

#include "bench/fast_solver/lapack_solve.h"
#include "solvers/common/numerics/dense_lu/backward_pass.h"
#include "solvers/common/numerics/threading/blas_threads.h"
#include "solvers/common/numerics/dense_lu/blocked_lu.h"
#include "solvers/common/numerics/dense_lu/column_panel.h"
#include "solvers/common/numerics/dense_lu/reference_lu.h"

namespace solver {
namespace {

using bench::cgesv_seconds;
using bench::cfloat;
using bench::dominant_matrix;
using bench::seconds_since;

double blocked_seconds(const std::vector<cfloat>& matrix, std::size_t n, std::size_t block, bool look_ahead) {
  std::vector<cfloat> a = matrix, b(n, cfloat{1.0f, 0.0f});
  std::vector<std::size_t> pivot(n);
  NullProgress quiet;
  const auto start = std::chrono::steady_clock::now();
  const SolveResult r = blocked_complex_solve({a.data(), n, n}, b, pivot, 1, quiet,
                                        {SolverAlgorithm::fast, solver_options().threads, block, look_ahead});
  const double s = seconds_since(start);
  benchmark::DoNotOptimize(r);
  return s;
}

// Best of three of each, alternating, so both see the same machine state.
void BM_Blocked(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::size_t block = static_cast<std::size_t>(state.range(1));
  const bool look_ahead = state.range(2) != 0;
  const std::vector<cfloat> matrix = dominant_matrix(n);
  double blocked = 1e30, lapack = 1e30;
  for (auto _ : state) {
    for (int round = 0; round < 3; ++round) {
      blocked = std::min(blocked, blocked_seconds(matrix, n, block, look_ahead));
      lapack = std::min(lapack, cgesv_seconds(matrix, n));
    }
    state.SetIterationTime(blocked);
  }
  state.counters["blocked_s"] = blocked;
  state.counters["cgesv_s"] = lapack;
  state.counters["ratio"] = blocked / lapack;
}

void BM_Reference(benchmark::State& state) {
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

// The blocks' factorisations of a system of order n one after the other,
// each on random values of its height, in seconds.
double panel_chain_seconds(std::size_t n) {
  const SolverOptions& options = solver_options();
  const std::size_t widest = factorisation_block(options, n);
  std::mt19937 gen(static_cast<unsigned>(n));
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<cfloat> values(n * widest), panel(n * widest);
  for (cfloat& v : values) v = {u(gen), u(gen)};
  const std::vector<float> scale(n, 1.0f);
  std::vector<std::size_t> pivot_rows(widest);
  use_blas_threads(1);
  double seconds = 0.0;
  for (std::size_t k0 = 0, width = 0; k0 + 1 < n; k0 += width) {
    const std::size_t rows = n - k0;
    width = std::min(factorisation_block(options, rows), rows);
    std::copy(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rows * width), panel.begin());
    const auto start = std::chrono::steady_clock::now();
    const std::size_t done = factorise_panel({panel.data(), rows, width, rows}, scale, pivot_rows, std::min(width, rows - 1));
    seconds += seconds_since(start);
    benchmark::DoNotOptimize(done);
  }
  use_blas_threads(static_cast<unsigned>(bench::bench_threads()));
  return seconds;
}

// The back substitution by `substitute`: the reference's or the blocked
// solve's.
double back_substitution_seconds(const std::vector<cfloat>& matrix, std::size_t n,
                                 void (*substitute)(const MatrixView&, std::span<cfloat>)) {
  std::vector<cfloat> a = matrix, b(n, cfloat{1.0f, 0.0f});
  const auto start = std::chrono::steady_clock::now();
  substitute({a.data(), n, n}, b);
  const double s = seconds_since(start);
  benchmark::DoNotOptimize(b.data());
  return s;
}

void BM_PanelChain(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::vector<cfloat> matrix = dominant_matrix(n);
  double panels = 1e30, back = 1e30, backward = 1e30, lapack = 1e30;
  for (auto _ : state) {
    for (int round = 0; round < 3; ++round) {
      panels = std::min(panels, panel_chain_seconds(n));
      back = std::min(back, back_substitution_seconds(matrix, n, back_substitution));
      backward = std::min(backward, back_substitution_seconds(matrix, n, backward_pass));
      lapack = std::min(lapack, cgesv_seconds(matrix, n));
    }
    state.SetIterationTime(panels);
  }
  state.counters["panels_s"] = panels;
  state.counters["back_s"] = back;
  state.counters["backward_s"] = backward;
  state.counters["cgesv_s"] = lapack;
  state.counters["panels_per_cgesv"] = panels / lapack;
}

BENCHMARK(BM_Blocked)
    ->ArgsProduct({{1000, 2000, 4000, 8000}, {0, 96, 128, 192, 256, 384}, {1, 0}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_PanelChain)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_Reference)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace solver
