#include "solvers/common/numerics/dense_lu/blocked_lu.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "solvers/common/numerics/dense_lu/backward_pass.h"
#include "solvers/common/numerics/dense_lu/block_rounds.h"
#include "solvers/common/numerics/dense_lu/block_schedule.h"
#include "solvers/common/numerics/dense_lu/blocked_substitution.h"
#include "solvers/common/numerics/dense_lu/pivot_rule.h"
#include "solvers/common/numerics/dense_lu/reference_lu.h"
#include "solvers/common/numerics/dense_lu/team_lu.h"
#include "solvers/common/numerics/threading/beside_thread.h"
#include "solvers/common/numerics/threading/blas_threads.h"
#include "solvers/common/numerics/threading/parallel_loop.h"
#include "solvers/common/numerics/threading/thread_team.h"

namespace solver {

using namespace pivot_rule;

namespace {

// Rows of work each thread should have at least, and rows per piece of the
// row scan (small pieces even out the threads' shares of the matrix's
// reading: order 4,000 scanned in 3.8 ms in pieces of 32, 5.2 ms in pieces
// of 192).
constexpr std::size_t kRowsPerThread = 96;
constexpr std::size_t kScanRows = 32;
// Rows of the matrix per member of the factorising team: a small system
// splits into pieces too small to be worth a thread (order 1,000: ten
// members, 0.021-0.024 s against 0.026-0.029 s on four).
constexpr std::size_t kRowsPerTeamMember = 100;

// Row scan: scale of each row on entry (`known`, if it holds them all, has
// them), pivot vector reset.
Scan scan_rows(const MatrixView& a, std::span<std::size_t> pivot, std::vector<float>& scale,
               std::span<const float> known, const SolverOptions& options, ProgressSink& progress,
               SolveResult& result) {
  const std::size_t n = a.n;
  if (known.size() == n) {
    std::copy(known.begin(), known.end(), scale.begin());
    if (!progress.report(Stage::solve_rows, 100)) return Scan::cancelled;
  } else if (!parallel_chunks(
                 n, kScanRows, thread_count(options, n, kRowsPerThread),
                 [&](std::size_t begin, std::size_t end) {
                   for (std::size_t i = begin; i < end; ++i) scale[i] = row_scale(a, i);
                 },
                 [&](std::size_t done) { return progress.report(Stage::solve_rows, percent(done, n)); })) {
    return Scan::cancelled;
  }
  for (std::size_t i = 0; i < n; ++i) {
    pivot[i] = i;
    if (scale[i] < kThreshold) {
      result.failed_row = i;
      return Scan::matrix_error;
    }
  }
  return Scan::ok;
}

// The blocks of columns by a team on all cores; OpenBLAS single-threaded
// inside each member, so that no worker of its own waits idle for work
// meanwhile.
Scan eliminate_blocks(const MatrixView& a, std::span<std::size_t> pivot, std::span<const float> scale,
                      ProgressSink& progress, const SolverOptions& options, const ThreadTeam& team,
                      SolveResult& result, std::span<cfloat> forward) {
  const unsigned threads = thread_count(options, a.n, kRowsPerTeamMember);
  // The first block is the widest.
  TeamLu::Meeting meeting(a.n, factorisation_block(options, a.n));
  Stop stop;
  const std::unique_ptr<BlockSchedule> schedule = block_schedule(a.n, options, threads);
  Elimination e{a, pivot, scale, progress, options, meeting, result, stop, forward};
  // One thread for the members' calls, and OpenBLAS's own workers, still
  // polling after an earlier call, stopped: they would take the cores from
  // the members. In that order: setting the count starts the workers
  // again once they are stopped (1.5 ms at fifteen cores, and then they
  // poll beside the members).
  use_blas_threads(1);
  release_blas_threads();
  team.run(threads, [&](const TeamMember& m) {
    TeamLu lu(a, pivot, scale, meeting, result);
    schedule->run(e, lu, m);
  });
  return stop.outcome;
}

Scan factorise(const MatrixView& a, std::span<std::size_t> pivot, std::vector<float>& scale,
               ProgressSink& progress, const SolverOptions& options, const ThreadTeam& team,
               SolveResult& result, std::span<cfloat> forward, std::span<const float> row_scales) {
  const std::size_t n = a.n;
  scale.resize(n);
  const Scan scanned = scan_rows(a, pivot, scale, row_scales, options, progress, result);
  if (scanned != Scan::ok) return scanned;
  Scan outcome = eliminate_blocks(a, pivot, scale, progress, options, team, result, forward);
  // The bar shows each block as it starts; the end of the last block ends it.
  if (outcome == Scan::ok && n > 1 && !progress.report(Stage::elimination, 100)) outcome = Scan::cancelled;
  // OpenBLAS's workers, if anything started them, leave the cores to what follows.
  release_blas_threads();
  if (outcome != Scan::ok) return outcome;
  if (n > 1 && scaled_modulus(a(n - 1, n - 1), scale[n - 1]) < kThreshold) {
    result.failed_step = n - 1;
    return Scan::matrix_error;
  }
  return Scan::ok;
}

// The factorisation by blocks, inside a BlasSession of the caller, the
// rows' scales into `scale`; the forward substitution of `forward` (if
// given) along with it; the rows' scales `row_scales` if given, else
// scanned.
SolveResult factorise_blocks(const MatrixView& a, std::span<std::size_t> pivot, std::vector<float>& scale,
                             ProgressSink& progress, const SolverOptions& options, const ThreadTeam& team,
                             std::span<cfloat> forward = {}, std::span<const float> row_scales = {}) {
  SolveResult result;
  const Scan f = factorise(a, pivot, scale, progress, options, team, result, forward, row_scales);
  if (f == Scan::cancelled) result.cancelled = true;
  if (f == Scan::matrix_error) result.status = kMatrixError;
  return result;
}


// Factorises and solves inside a BlasSession of the caller: the forward
// pass along with the factorisation, each block's steps while its factors
// are at hand, on a copy (a matrix error or a cancel leaves b as it was),
// or after it where the fusions say so; what they name beside the back
// substitution.
SolveResult factorise_and_solve(const MatrixView& a, std::span<cfloat> b, std::span<std::size_t> pivot,
                                std::vector<float>& scale, ProgressSink& progress, const SolverOptions& options,
                                const SolveFusions& fusions, const ThreadTeam& team) {
  std::vector<cfloat> forward;
  if (fusions.forward_pass_in_factorisation) forward.assign(b.begin(), b.end());
  SolveResult result =
      factorise_blocks(a, pivot, scale, progress, options, team, forward, fusions.known_row_scales);
  if (result.cancelled || result.status != kSolveOk) return result;
  if (fusions.forward_pass_in_factorisation) {
    std::copy(forward.begin(), forward.end(), b.begin());
  } else if (!forward_pass_by_blocks(a, b, pivot, progress, options, team)) {
    result.cancelled = true;
    return result;
  }
  const BesideThread beside_thread(fusions.beside_back_substitution);
  if (fusions.forward_pass_in_factorisation)
    result.cancelled = !substitute_after_forward_pass(a, b, progress, options);
  else
    backward_pass(a, b);
  return result;
}

// A system of one block gains nothing from blocks and BLAS.
bool one_block(const MatrixView& a, const SolverOptions& options) { return a.n <= block_columns(options); }

}  // namespace

double blocked_schedule_bytes(std::size_t n, const SolverOptions& options) {
  if (one_block({nullptr, n, n}, options) || !options.look_ahead) return 0.0;
  return static_cast<double>(
      BlockRounds(n, block_ends(n, options), thread_count(options, n, kRowsPerTeamMember)).bytes());
}

SolveResult blocked_factorise(const MatrixView& a, std::span<std::size_t> pivot, ProgressSink& progress,
                              const SolverOptions& options) {
  std::vector<float> scales;
  return blocked_factorise(a, pivot, scales, progress, options);
}

SolveResult blocked_factorise(const MatrixView& a, std::span<std::size_t> pivot, std::vector<float>& scales,
                              ProgressSink& progress, const SolverOptions& options, const ThreadTeam& team) {
  if (one_block(a, options)) return reference_factorise(a, pivot, progress);
  const BlasSession session;
  return factorise_blocks(a, pivot, scales, progress, options, team);
}

SolveResult blocked_factorise_and_solve(const MatrixView& a, std::span<cfloat> b, std::span<std::size_t> pivot,
                                        std::vector<float>& scales, ProgressSink& progress,
                                        const SolverOptions& options, const SolveFusions& fusions,
                                        const ThreadTeam& team) {
  if (one_block(a, options)) return reference_complex_solve(a, b, pivot, 1, progress);
  const BlasSession session;
  return factorise_and_solve(a, b, pivot, scales, progress, options, fusions, team);
}

bool blocked_substitute(const MatrixView& a, std::span<cfloat> b, std::span<const std::size_t> pivot,
                        ProgressSink& progress, const SolverOptions& options, const ThreadTeam& team) {
  if (one_block(a, options)) return substitute_factors(a, b, pivot, progress);
  return substitute_by_blocks(a, b, pivot, progress, options, team);
}

SolveResult blocked_complex_solve(const MatrixView& a, std::span<cfloat> b,
                                  std::span<std::size_t> pivot, int mode, ProgressSink& progress,
                                  const SolverOptions& options) {
  if (mode >= 0) {
    std::vector<float> scales;
    return blocked_factorise_and_solve(a, b, pivot, scales, progress, options, {});
  }
  SolveResult result;
  result.cancelled = !blocked_substitute(a, b, pivot, progress, options);
  return result;
}

}  // namespace solver
