#pragma once

// The substitution with the factors of the blocked factorisation: the
// reference's sums in the reference's order, the forward pass by blocks of
// steps on a team of threads (`team`, at most the options' thread count).

#include <complex>
#include <cstddef>
#include <span>

#include "solvers/common/numerics/dense_lu/dense_matrix.h"
#include "solvers/common/numerics/progress_sink.h"
#include "solvers/common/numerics/solver_options.h"
#include "solvers/common/numerics/threading/thread_team.h"

namespace solver {

// As substitute_factors, bit for bit; solve_rows after each block of
// forward steps. False on a confirmed cancel.
bool substitute_by_blocks(const MatrixView& a, std::span<std::complex<float>> b, std::span<const std::size_t> pivot,
                          ProgressSink& progress, const SolverOptions& options, const ThreadTeam& team = {});

// The same for `sides` right-hand sides side by side (position k of side r
// at b[k * sides + r]) in one pass: each one's values those of its own
// substitute_factors, bit for bit; solve_rows after each block.
bool substitute_sides_by_blocks(const MatrixView& a, std::span<std::complex<float>> b, std::size_t sides,
                                std::span<const std::size_t> pivot, ProgressSink& progress,
                                const SolverOptions& options, const ThreadTeam& team = {});

// The forward pass of substitute_by_blocks alone, bit for bit; solve_rows
// after each block. False on a confirmed cancel.
bool forward_pass_by_blocks(const MatrixView& a, std::span<std::complex<float>> b, std::span<const std::size_t> pivot,
                            ProgressSink& progress, const SolverOptions& options, const ThreadTeam& team = {});

// The rest of substitute_by_blocks once the forward pass is done (along
// with the factorisation): solve_rows for each block of forward steps, as
// substitute_by_blocks reports them, then the backward pass. False on a
// confirmed cancel.
bool substitute_after_forward_pass(const MatrixView& a, std::span<std::complex<float>> b, ProgressSink& progress,
                                   const SolverOptions& options);

}  // namespace solver
