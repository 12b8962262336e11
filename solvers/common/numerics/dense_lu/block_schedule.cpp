/*
 * Cuts the order into blocks, has member 0 factorise each one when a schedule asks, and picks that
 * schedule from the options.
 */
#include "solvers/common/numerics/dense_lu/block_schedule.h"

#include <algorithm>

#include "solvers/common/numerics/dense_lu/pivot_rule.h"

namespace solver {

std::size_t block_end(std::size_t k0, std::size_t n, const SolverOptions& options) {
  return std::min(n, k0 + factorisation_block_at(options, k0, n - k0));
}

std::vector<std::size_t> block_ends(std::size_t n, const SolverOptions& options) {
  std::vector<std::size_t> ends;
  // Each width must be at least 1 or this never ends; with widths of 192, order 500 gives 192,
  // 384, 500, and order 0 gives none.
  for (std::size_t k = 0; k < n;) ends.push_back(k = block_end(k, n, options));
  return ends;
}

void Elimination::factorise(TeamLu& lu, const TeamMember& m, const Block& b) {
  // The other members return at once, without waiting for the block's factors.
  if (m.rank != 0) return;
  if (!progress.report(Stage::elimination, pivot_rule::percent(b.k0 + 1, a.n - 1)))
    stop.set(Scan::cancelled);
  else if (!lu.factorise_block(b))
    stop.set(Scan::matrix_error);
  else if (!forward.empty())
    lu.forward_steps(b, forward);
}

std::unique_ptr<BlockSchedule> block_schedule(std::size_t n, const SolverOptions& options, unsigned members) {
  if (options.look_ahead) return look_ahead_schedule(n, options, members);
  return in_turn_schedule(n, members);
}

}  // namespace solver
