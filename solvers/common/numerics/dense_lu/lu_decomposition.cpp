/*
 * Passes each call on to the sequential reference or to the blocked form on the team, as
 * options_.form says. Factorising calls first go through take, which makes room for the pivots,
 * keeps the view of the matrix and clears factorised_. The solving calls read that view and the
 * pivots and do not look at factorised_, so a good factorisation or take_factors must come before
 * them.
 */
#include "solvers/common/numerics/dense_lu/lu_decomposition.h"

#include "solvers/common/numerics/dense_lu/blocked_lu.h"
#include "solvers/common/numerics/dense_lu/blocked_substitution.h"
#include "solvers/common/numerics/dense_lu/reference_lu.h"

namespace solver {

LuOptions LuOptions::from(const SolverOptions& options) {
  LuOptions lu;
  lu.form = options.algorithm;
  lu.schedule = options.look_ahead ? LuSchedule::look_ahead : LuSchedule::in_turn;
  lu.block = options.block;
  lu.team = ThreadTeam{options.threads};
  return lu;
}

SolverOptions LuOptions::solver_options() const {
  SolverOptions options;
  options.algorithm = form;
  options.look_ahead = schedule == LuSchedule::look_ahead;
  options.block = block;
  options.threads = team.limit;
  return options;
}

void LuDecomposition::reserve(std::size_t max_order) {
  // The vector only grows, and growing it sets every entry to 0, so pivots held there are lost;
  // with a caller's pivot vector nothing is allocated.
  if (kept_pivots_.empty() && own_pivots_.size() < max_order) own_pivots_.assign(max_order, 0);
}

void LuDecomposition::take(const MatrixView& a) {
  reserve(a.n);
  factors_ = a;
  // Cleared before the work starts, so that a cancel, a matrix error or an exception leaves no
  // factors marked as usable.
  factorised_ = false;
}

void LuDecomposition::take_factors(const MatrixView& factors) {
  take(factors);
  factorised_ = true;
}

SolveResult LuDecomposition::factorise(const MatrixView& a, ProgressSink& progress) {
  take(a);
  const SolveResult result =
      options_.form == SolverAlgorithm::reference
          ? reference_factorise(a, pivots(), progress)
          : blocked_factorise(a, pivots(), row_scales_, progress, options_.solver_options(), options_.team);
  factorised_ = !result.cancelled && result.status == kSolveOk;
  return result;
}

bool LuDecomposition::solve(std::span<std::complex<float>> b, ProgressSink& progress) {
  if (options_.form == SolverAlgorithm::reference) return substitute_factors(factors_, b, pivots(), progress);
  return blocked_substitute(factors_, b, pivots(), progress, options_.solver_options(), options_.team);
}

bool LuDecomposition::solve_sides(std::span<std::complex<float>> b, std::size_t sides, ProgressSink& progress) {
  if (options_.form != SolverAlgorithm::reference)
    return substitute_sides_by_blocks(factors_, b, sides, pivots(), progress, options_.solver_options(),
                                      options_.team);
  std::vector<std::complex<float>> side(factors_.n);
  for (std::size_t r = 0; r < sides; ++r) {
    // substitute_factors needs contiguous values, so each side is gathered and scattered with a
    // stride of sides: with sides = 3, side 1 has its position 2 at b[7]. A cancel returns before
    // the copy back, leaving earlier sides solved and this one untouched.
    for (std::size_t k = 0; k < factors_.n; ++k) side[k] = b[k * sides + r];
    if (!substitute_factors(factors_, side, pivots(), progress)) return false;
    for (std::size_t k = 0; k < factors_.n; ++k) b[k * sides + r] = side[k];
  }
  return true;
}

SolveResult LuDecomposition::factorise_and_solve(const MatrixView& a, std::span<std::complex<float>> b,
                                                 ProgressSink& progress, const SolveFusions& fusions) {
  take(a);
  const SolveResult result =
      options_.form == SolverAlgorithm::reference
          ? reference_complex_solve(a, b, pivots(), 1, progress)
          : blocked_factorise_and_solve(a, b, pivots(), row_scales_, progress, options_.solver_options(), fusions,
                                        options_.team);
  // Work beside the back substitution may overwrite the multipliers, so naming it leaves
  // factorised_ false even after a good solve, in the reference form too.
  factorised_ = !result.cancelled && result.status == kSolveOk && !fusions.beside_back_substitution;
  return result;
}

}  // namespace solver
