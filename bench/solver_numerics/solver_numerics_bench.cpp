// Assembly and the dense solve of a one-zone system of order N (a ring island of
// N elements, T = 8 s, h = 10 m), with the process's peak resident memory.
//   solver_numerics_bench --benchmark_filter=Assembly/1000

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <complex>
#include <vector>

#include "solvers/common/numerics/boundary_elements/bem_system.h"
#include "solvers/common/numerics/boundary_elements/elements.h"
#include "solvers/common/numerics/dense_lu/lu_decomposition.h"

namespace solver {
namespace {

ZoneModel ring_model(std::size_t n) {
  ZoneModel m;
  Zone& z = m.zones.emplace_back();
  z.depth = 10.0f;
  z.island_count = 1;
  std::vector<float> x(n), y(n);
  // The circumference is taken as n elements of 0.9 m: for n = 1000 it is 900 m and the radius
  // about 143.2 m. The straight elements between neighbouring points come out very slightly
  // shorter.
  const double radius = static_cast<double>(n) * 0.9 / (2.0 * 3.14159265358979);  // elements of 0.9 m
  for (std::size_t i = 0; i < n; ++i) {
    const double t = 2.0 * 3.14159265358979 * static_cast<double>(i) / static_cast<double>(n);
    x[i] = static_cast<float>(radius * std::cos(t));
    y[i] = static_cast<float>(radius * std::sin(t));
  }
  const std::vector<std::size_t> counts{n};
  CLOSEDELEMENTS(counts, 0, 1.0f, x, y, z, 1);
  z.reflecting = {1, n};
  for (Element& e : z.elements) e.absorption = 0.2f;
  return m;
}

// On Linux ru_maxrss is in KiB, hence the division by 1024. It is the highest value since the
// process started and does not fall again, so a benchmark that follows a larger one reports the
// larger peak; run one size per process to compare sizes.
void report_memory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_Assembly(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  ZoneModel m = ring_model(n);
  BemSystem system;
  NullProgress progress;
  // Allocated before the loop, so the timing covers assembly alone.
  system.allocate(n, n);
  for (auto _ : state) {
    const SolveOutcome r = system.assemble_first_direction(m, {8.0f, 0.3f}, progress);
    benchmark::DoNotOptimize(r);
  }
  report_memory(state);
}

void BM_ComplexSolve(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  ZoneModel m = ring_model(n);
  BemSystem system;
  NullProgress progress;
  system.assemble_first_direction(m, {8.0f, 0.3f}, progress);
  // The assembled matrix is kept row by row as a master copy, element (i, j) at i * n + j. For n =
  // 2000 each of the two matrices takes 32 MB at 8 bytes an element.
  std::vector<std::complex<float>> assembled(n * n), a(n * n), b(n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) assembled[i * n + j] = system.matrix(i, j);
  std::vector<std::size_t> pivot(n);
  LuDecomposition lu(LuOptions::from(solver_options()), pivot);
  for (auto _ : state) {
    // Matrix and right-hand side are restored with the clock stopped, so that a solve starts from
    // the same system each time and the copying of n * n values is not counted.
    state.PauseTiming();
    a = assembled;
    std::fill(b.begin(), b.end(), std::complex<float>(1.0f, 0.0f));
    state.ResumeTiming();
    const SolveResult r = lu.factorise_and_solve({a.data(), n, n}, b, progress);
    benchmark::DoNotOptimize(r);
  }
  report_memory(state);
}

// A single iteration per size, since the work grows steeply with the order.
BENCHMARK(BM_Assembly)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ComplexSolve)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace solver
