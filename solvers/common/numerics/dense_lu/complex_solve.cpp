/*
 * Builds a short-lived LuDecomposition for each call from the solver options in force and the
 * caller's pivot span, so no state stays here between calls. A factorisation leaves its results in
 * the matrix and the pivots; a later solve hands both back through take_factors. The caller must
 * therefore keep the two together and unchanged in between.
 */
#include "solvers/common/numerics/dense_lu/complex_solve.h"

#include <vector>

#include "solvers/common/numerics/dense_lu/lu_decomposition.h"
#include "solvers/common/numerics/solver_options.h"

namespace solver {

namespace {

// A decomposition in the form the options in force name, over the
// caller's pivots.
LuDecomposition decomposition_over(std::span<std::size_t> pivot) {
  return LuDecomposition(LuOptions::from(solver_options()), pivot);
}

// The same over factors the caller kept from an earlier factorisation.
LuDecomposition factors_of(const MatrixView& a, std::span<const std::size_t> pivot) {
  // The solves only read the pivots.
  LuDecomposition lu = decomposition_over({const_cast<std::size_t*>(pivot.data()), pivot.size()});
  // Must come before a solve: this decomposition has factorised nothing itself.
  lu.take_factors(a);
  return lu;
}

}  // namespace

SolveResult factorise_system(const MatrixView& a, std::span<std::size_t> pivot, ProgressSink& progress) {
  return decomposition_over(pivot).factorise(a, progress);
}

bool solve_factorised(const MatrixView& a, std::span<std::complex<float>> b, std::span<const std::size_t> pivot,
                      ProgressSink& progress) {
  return factors_of(a, pivot).solve(b, progress);
}

bool solve_factorised_sides(const MatrixView& a, std::span<std::complex<float>> b, std::size_t sides,
                            std::span<const std::size_t> pivot, ProgressSink& progress) {
  return factors_of(a, pivot).solve_sides(b, sides, progress);
}

SolveResult COMPLEXSOLVE(const MatrixView& a, std::span<std::complex<float>> b, std::span<std::size_t> pivot,
                         int mode, ProgressSink& progress) {
  // Mode 0 factorises too; only a negative mode, such as -1, reuses what `a` and `pivot` already
  // hold.
  if (mode >= 0) return decomposition_over(pivot).factorise_and_solve(a, b, progress);
  SolveResult result;
  // solve returns false on a confirmed cancel, hence the negation; status stays kSolveOk, as no
  // pivot is tested on this path.
  result.cancelled = !factors_of(a, pivot).solve(b, progress);
  return result;
}

SolveResult solve_once(const MatrixView& a, std::span<std::complex<float>> b, std::span<std::size_t> pivot,
                       ProgressSink& progress, const BesideBackward& beside, std::span<const float> row_scales) {
  return decomposition_over(pivot).factorise_and_solve(
      a, b, progress, {.known_row_scales = row_scales, .beside_back_substitution = beside});
}

SolveResult COMPLEXSOLVE(const MatrixView& a, std::span<std::complex<float>> b, ProgressSink& progress) {
  // Freed on return, so the factors left in `a` cannot serve a later solve.
  std::vector<std::size_t> pivot(a.n);
  return COMPLEXSOLVE(a, b, pivot, 1, progress);
}

}  // namespace solver
