#include "solvers/common/numerics/dense_lu/complex_solve.h"

#include <vector>

#include "solvers/common/numerics/dense_lu/blocked_lu.h"
#include "solvers/common/numerics/dense_lu/blocked_substitution.h"
#include "solvers/common/numerics/dense_lu/reference_lu.h"
#include "solvers/common/numerics/solver_options.h"

namespace solver {

SolveResult factorise_system(const MatrixView& a, std::span<std::size_t> pivot, ProgressSink& progress) {
  const SolverOptions options = solver_options();
  if (options.algorithm == SolverAlgorithm::reference) return reference_factorise(a, pivot, progress);
  return blocked_factorise(a, pivot, progress, options);
}

bool solve_factorised(const MatrixView& a, std::span<std::complex<float>> b, std::span<const std::size_t> pivot,
                      ProgressSink& progress) {
  const SolverOptions options = solver_options();
  if (options.algorithm == SolverAlgorithm::reference) return substitute_factors(a, b, pivot, progress);
  return blocked_substitute(a, b, pivot, progress, options);
}

bool solve_factorised_sides(const MatrixView& a, std::span<std::complex<float>> b, std::size_t sides,
                            std::span<const std::size_t> pivot, ProgressSink& progress) {
  const SolverOptions options = solver_options();
  if (options.algorithm != SolverAlgorithm::reference)
    return substitute_sides_by_blocks(a, b, sides, pivot, progress, options);
  std::vector<std::complex<float>> side(a.n);
  for (std::size_t r = 0; r < sides; ++r) {
    for (std::size_t k = 0; k < a.n; ++k) side[k] = b[k * sides + r];
    if (!substitute_factors(a, side, pivot, progress)) return false;
    for (std::size_t k = 0; k < a.n; ++k) b[k * sides + r] = side[k];
  }
  return true;
}

SolveResult COMPLEXSOLVE(const MatrixView& a, std::span<std::complex<float>> b, std::span<std::size_t> pivot,
                         int mode, ProgressSink& progress) {
  const SolverOptions options = solver_options();
  if (options.algorithm == SolverAlgorithm::reference)
    return reference_complex_solve(a, b, pivot, mode, progress);
  return blocked_complex_solve(a, b, pivot, mode, progress, options);
}

SolveResult solve_once(const MatrixView& a, std::span<std::complex<float>> b, std::span<std::size_t> pivot,
                       ProgressSink& progress, const BesideBackward& beside, std::span<const float> row_scales) {
  const SolverOptions options = solver_options();
  if (options.algorithm == SolverAlgorithm::reference) return reference_complex_solve(a, b, pivot, 1, progress);
  return blocked_solve_once(a, b, pivot, progress, options, beside, row_scales);
}

SolveResult COMPLEXSOLVE(const MatrixView& a, std::span<std::complex<float>> b, ProgressSink& progress) {
  std::vector<std::size_t> pivot(a.n);
  return COMPLEXSOLVE(a, b, pivot, 1, progress);
}

}  // namespace solver
