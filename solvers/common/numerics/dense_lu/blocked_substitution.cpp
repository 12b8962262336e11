#include "solvers/common/numerics/dense_lu/blocked_substitution.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "solvers/common/numerics/dense_lu/backward_pass.h"
#include "solvers/common/numerics/dense_lu/joint_sums.h"
#include "solvers/common/numerics/dense_lu/pivot_rule.h"
#include "solvers/common/numerics/dense_lu/reference_lu.h"
#include "solvers/common/numerics/threading/thread_team.h"

namespace solver {

using namespace pivot_rule;

namespace {

// Positions of the forward substitution per member at least, with one
// right-hand side; with several, fewer in proportion, down to the second.
constexpr std::size_t kPositionsPerShare = 256;
constexpr std::size_t kLeastPositionsPerShare = 32;

// Members of the forward pass at most, and its steps per block (unless the
// options fix the block): at order 4,000 eight members and blocks of 512
// steps took 10-12 ms, where all fifteen cores and the factorisation's
// blocks of 192 took 11-120 ms (every member waits at each block's
// meetings for the slowest, and the more members, the likelier one of them
// is kept off its processor; longer pieces of each row are read at once).
constexpr unsigned kMostMembers = 8;
constexpr std::size_t kStepsPerBlock = 512;

std::size_t steps_per_block(const SolverOptions& options) {
  return options.block == 0 ? kStepsPerBlock : options.block;
}

std::size_t positions_per_share(std::size_t sides) {
  return std::max(kLeastPositionsPerShare, kPositionsPerShare / std::max<std::size_t>(1, sides));
}

// Forward pass by blocks of steps, with the sums of the reference in the
// same order: a position takes the block's steps in one pass along its
// row, except that a position exchanged with step k first catches up with
// the steps before k. The positions below a
// block are independent of each other and shared out to a team.
// solve_rows after each block. Several right-hand sides side by side take
// each step together, each with its own sums.
class BlockedSubstitution {
 public:
  BlockedSubstitution(const MatrixView& a, std::span<cfloat> b, std::size_t sides,
                      std::span<const std::size_t> pivot)
      : a_(a), n_(a.n), b_(b), sides_(sides), pivot_(pivot), from_(a.n, 0) {}

  // The steps of each block by member 0, then the positions below it by
  // all members, each its own positions: every position's sum is formed by
  // one thread in the reference's order.
  bool forward(std::size_t block, ProgressSink& progress, const ThreadTeam& team, unsigned threads) {
    const std::size_t steps = n_ - 1;
    std::atomic<bool> stopped{false};
    team.run(threads, [&](const TeamMember& m) {
      for (std::size_t k0 = 0; k0 < steps; k0 += block) {
        const std::size_t k1 = std::min(steps, k0 + block);
        if (m.rank == 0 && !stopped.load(std::memory_order_relaxed)) {
          for (std::size_t i = k0; i < n_; ++i) from_[i] = k0;
          for (std::size_t k = k0; k < k1; ++k) step(k);
        }
        m.sync();
        if (stopped.load(std::memory_order_relaxed)) return;
        const Share mine = share_of(k1, n_, m.rank, m.size, positions_per_share(sides_));
        for (std::size_t i = mine.begin; i < mine.end; ++i) {
          // The next position's row, a whole matrix row further on.
          if (i + 1 < mine.end)
            for (std::size_t k = k0; k < k1; k += 8) __builtin_prefetch(&a_(i + 1, k));
          catch_up(i, k1);
        }
        m.sync();
        if (m.rank == 0 && !progress.report(Stage::solve_rows, percent(k1, steps)))
          stopped.store(true, std::memory_order_relaxed);
      }
    });
    return !stopped.load(std::memory_order_relaxed);
  }

 private:
  // Step k: position k catches up with the block's steps before it, and
  // so does the position it is exchanged with, which receives b[k] with
  // every step before k; the later positions take step k when they catch
  // up next (along their rows, which lie contiguous, where the steps'
  // columns do not).
  void step(std::size_t k) {
    catch_up(k, k);
    const std::size_t p = pivot_[k];
    if (p != k) {
      catch_up(p, k);
      std::swap_ranges(&b_[k * sides_], &b_[(k + 1) * sides_], &b_[p * sides_]);
    }
  }

  // Applies to position i the steps from from_[i] up to `to`.
  void catch_up(std::size_t i, std::size_t to) {
    const cfloat* row = &a_(i, 0);
    if (sides_ == 1) {
      cfloat v = b_[i];
      for (std::size_t k = from_[i]; k < to; ++k) v = sub(v, mul(row[k], b_[k]));
      b_[i] = v;
    } else {
      subtract_products(&b_[i * sides_], sides_, row, b_.data(), sides_, from_[i], to);
    }
    from_[i] = to;
  }

  const MatrixView& a_;
  const std::size_t n_;
  std::span<cfloat> b_;
  const std::size_t sides_;
  std::span<const std::size_t> pivot_;
  std::vector<std::size_t> from_;  // first step not yet applied to each position below the block
};

}  // namespace

bool substitute_by_blocks(const MatrixView& a, std::span<cfloat> b, std::span<const std::size_t> pivot,
                          ProgressSink& progress, const SolverOptions& options, const ThreadTeam& team) {
  return substitute_sides_by_blocks(a, b, 1, pivot, progress, options, team);
}

namespace {

bool forward_sides_by_blocks(const MatrixView& a, std::span<cfloat> b, std::size_t sides,
                             std::span<const std::size_t> pivot, ProgressSink& progress,
                             const SolverOptions& options, const ThreadTeam& team) {
  BlockedSubstitution substitution(a, b, sides, pivot);
  const unsigned threads = std::min(kMostMembers, thread_count(options, a.n, positions_per_share(sides)));
  return substitution.forward(steps_per_block(options), progress, team, threads);
}

}  // namespace

bool substitute_sides_by_blocks(const MatrixView& a, std::span<cfloat> b, std::size_t sides,
                                std::span<const std::size_t> pivot, ProgressSink& progress,
                                const SolverOptions& options, const ThreadTeam& team) {
  if (a.n == 0) return true;
  if (!forward_sides_by_blocks(a, b, sides, pivot, progress, options, team)) return false;
  backward_pass(a, b, sides);
  return true;
}

bool forward_pass_by_blocks(const MatrixView& a, std::span<cfloat> b, std::span<const std::size_t> pivot,
                            ProgressSink& progress, const SolverOptions& options, const ThreadTeam& team) {
  if (a.n == 0) return true;
  return forward_sides_by_blocks(a, b, 1, pivot, progress, options, team);
}

bool substitute_after_forward_pass(const MatrixView& a, std::span<cfloat> b, ProgressSink& progress,
                                   const SolverOptions& options) {
  if (a.n == 0) return true;
  const std::size_t steps = a.n - 1, block = steps_per_block(options);
  for (std::size_t k0 = 0; k0 < steps; k0 += block)
    if (!progress.report(Stage::solve_rows, percent(std::min(steps, k0 + block), steps))) return false;
  backward_pass(a, b);
  return true;
}

}  // namespace solver
