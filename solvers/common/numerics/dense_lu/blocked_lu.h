#pragma once

// COMPLEXSOLVE's elimination by blocks of columns on all cores, in place: a
// team of threads; one member factorises each block of columns recursively
// with the solver's own pivot choice (largest modulus over the row's scale
// on entry, the later row on equal values, the 1e-7 thresholds) on a copy
// of the block held column by column, while the others bring the rest of
// the matrix up to date with the block before, with single-threaded level-3
// BLAS calls (triangular solve and matrix product) on tiles of the matrix,
// each taking the next tile it can start as it comes free.
// The factors, the pivot vector and the matrix errors are those of the
// sequential elimination, up to rounding: rows are exchanged only from the
// current column on, multipliers stay where they were computed, so the same
// substitution solves with either. Beside the matrix, two blocks of columns
// are held (one being factorised, the one before being applied).
// The members' kernels are TeamLu (team_lu.h); the order in which they
// take the work is the schedule the options choose (block_schedule.h).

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

// What the schedule of a factorisation of order n takes beside the
// matrix and the blocks of columns: its layout of the work after each
// block (a few megabytes at order 16,000).
double blocked_schedule_bytes(std::size_t n, const SolverOptions& options);

// As reference_factorise. The row scan reports solve_rows; elimination and
// the cancel check come before each block of columns. A system of no more
// than one block is factorised by the reference elimination.
SolveResult blocked_factorise(const MatrixView& a, std::span<std::size_t> pivot, ProgressSink& progress,
                              const SolverOptions& options);

// The same with the rows' scales kept in `scales` (n values after the row
// scan), where the caller holds them, the members on `team` (whose limit
// the options' thread count is).
SolveResult blocked_factorise(const MatrixView& a, std::span<std::size_t> pivot, std::vector<float>& scales,
                              ProgressSink& progress, const SolverOptions& options, const ThreadTeam& team = {});

// Factorises and solves (b receives x; a matrix error or a cancel in the
// factorisation leaves b as it was) with the fusions `fusions` names, the
// rows' scales kept in `scales`, the members on `team`. A system of one
// block is solved by the reference, without fusions.
SolveResult blocked_factorise_and_solve(const MatrixView& a, std::span<std::complex<float>> b,
                                        std::span<std::size_t> pivot, std::vector<float>& scales,
                                        ProgressSink& progress, const SolverOptions& options,
                                        const SolveFusions& fusions, const ThreadTeam& team = {});

// As substitute_factors, the forward pass by blocks of steps with the sums
// of the reference in the same order; solve_rows after each block.
bool blocked_substitute(const MatrixView& a, std::span<std::complex<float>> b, std::span<const std::size_t> pivot,
                        ProgressSink& progress, const SolverOptions& options, const ThreadTeam& team = {});

// As reference_complex_solve (mode >= 0 factorises and solves, mode < 0
// only solves), by the two above; when it factorises, the forward pass
// goes along with the factorisation, each block's steps as the block is
// factorised, with the same values.
SolveResult blocked_complex_solve(const MatrixView& a, std::span<std::complex<float>> b,
                                  std::span<std::size_t> pivot, int mode, ProgressSink& progress,
                                  const SolverOptions& options);

}  // namespace solver
