#pragma once

// The solver libraries' dense complex solver, COMPLEXSOLVE, as one object
// in the manner of a partial-pivoting LU decomposition (the solvers' system
// holds one): factorise_and_solve is COMPLEXSOLVE with mode >= 0, solve with
// the kept factors its mode < 0, and a decomposition with pivots of its own
// the regular-wave library's form without a mode. It factorises a complex
// matrix of order n in place (the caller's storage then holds the factors:
// the multipliers below the diagonal, the upper triangle on and above it),
// and holds the pivots and the rows' scales beside them. Its verbs are those the solvers use:
// factorise, solve one right-hand side, solve several side by side, and
// factorise and solve once, with what may run beside it.
//
// The form (blocked on a team of threads, or the sequential reference the
// blocked one agrees with), the schedule of the blocked form's blocks and
// the team it runs on are chosen by LuOptions. The reference form and the
// blocked one give the same solutions up to rounding; each form gives the
// same bits every run, whatever its schedule or team.

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

#include "solvers/common/numerics/dense_lu/dense_matrix.h"
#include "solvers/common/numerics/dense_lu/solve_fusions.h"
#include "solvers/common/numerics/progress_sink.h"
#include "solvers/common/numerics/solver_options.h"
#include "solvers/common/numerics/threading/thread_team.h"

namespace solver {

// How the blocked form's blocks of columns follow each other.
enum class LuSchedule {
  in_turn,     // each block factorised, then the rest brought up to date with it
  look_ahead,  // the next block factorised while the rest is brought up to date
};

struct LuOptions {
  SolverAlgorithm form = SolverAlgorithm::fast;  // fast: blocked on the team
  LuSchedule schedule = LuSchedule::look_ahead;
  std::size_t block = 0;  // columns of a block; 0: by the rows left (factorisation_block)
  // The threads the blocked form's factorisation and substitutions run
  // their members on (at most team.limit, which is also the row scan's),
  // handed in by the caller: by default from the process's worker pool.
  ThreadTeam team;

  // The options' form, schedule, block width and team.
  static LuOptions from(const SolverOptions& options);
  // The same as solver options, for the layers below.
  SolverOptions solver_options() const;
};

class LuDecomposition {
 public:
  LuDecomposition() = default;
  // With a pivot vector of its own, or in `pivots` (at least n entries),
  // where the caller keeps the pivots of the factors it keeps.
  explicit LuDecomposition(const LuOptions& options, std::span<std::size_t> pivots = {})
      : options_(options), kept_pivots_(pivots) {}

  void set_options(const LuOptions& options) { options_ = options; }
  const LuOptions& options() const { return options_; }

  // Room for systems up to `max_order` (may throw std::bad_alloc).
  void reserve(std::size_t max_order);

  // Takes `factors`, with the pivots already in the pivot vector, as the
  // factors of an earlier factorisation, for solve and solve_sides.
  void take_factors(const MatrixView& factors);

  // Factorises `a` in place: a row scale or a scaled pivot below 1e-7 is a
  // matrix error; after a confirmed cancel `a` is undefined. Progress:
  // solve_rows for the row scan, elimination before each block (or step),
  // and the cancel is checked there.
  SolveResult factorise(const MatrixView& a, ProgressSink& progress);

  // Solves A x = b with the factors of the last factorise: b receives x.
  // False on a confirmed cancel (b is then undefined).
  bool solve(std::span<std::complex<float>> b, ProgressSink& progress);

  // The same for `sides` right-hand sides side by side in b (position k of
  // side r at b[k * sides + r]), each receiving what solve gives it alone.
  bool solve_sides(std::span<std::complex<float>> b, std::size_t sides, ProgressSink& progress);

  // Factorises `a` and solves A x = b at once, with the fusions named: b
  // receives x; a matrix error leaves b as it was. Afterwards the factors
  // serve later solves unless a beside_back_substitution spent them.
  SolveResult factorise_and_solve(const MatrixView& a, std::span<std::complex<float>> b, ProgressSink& progress,
                                  const SolveFusions& fusions = {});

  // The factors' matrix and its pivots (step k exchanged rows k and
  // pivots()[k], 0-based).
  const MatrixView& factors() const { return factors_; }
  std::span<std::size_t> pivots() {
    return (kept_pivots_.empty() ? std::span(own_pivots_) : kept_pivots_).first(factors_.n);
  }
  std::span<const std::size_t> pivots() const {
    return kept_pivots_.empty() ? std::span<const std::size_t>(own_pivots_).first(factors_.n)
                                : std::span<const std::size_t>(kept_pivots_).first(factors_.n);
  }

  // The rows' scales of the last blocked factorisation (row_scale of each
  // row as it was on entry), by which its pivots were chosen.
  std::span<const float> row_scales() const { return row_scales_; }

  // Whether the last factorisation ended well and its factors still serve.
  bool factorised() const { return factorised_; }
  // Forgets the factors (the matrix is to change).
  void forget() { factorised_ = false; }

 private:
  // Takes `a` as the matrix to factorise.
  void take(const MatrixView& a);

  LuOptions options_;
  MatrixView factors_;
  std::span<std::size_t> kept_pivots_;  // the caller's pivot vector, if it keeps one
  std::vector<std::size_t> own_pivots_;
  std::vector<float> row_scales_;
  bool factorised_ = false;
};

}  // namespace solver
