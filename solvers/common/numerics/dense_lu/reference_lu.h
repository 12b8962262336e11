#pragma once

// The elimination of COMPLEXSOLVE as written: implicit row scaling and
// partial pivoting by modulus, sequential, in place. The blocked
// factorisation (blocked_lu.h) agrees with it; LuDecomposition
// (lu_decomposition.h) takes the one its options name.

#include <complex>
#include <cstddef>
#include <span>

#include "solvers/common/numerics/dense_lu/dense_matrix.h"
#include "solvers/common/numerics/progress_sink.h"

namespace solver {

// Factorises A in place: A then holds the multipliers below and the upper
// triangle on and above the diagonal, `pivot` (n entries) the exchanged row
// of each step, 0-based. A row scale or a scaled pivot below 1e-7 is a
// matrix error. Progress: solve_rows per row of the scan and per row of
// each step, elimination per step.
SolveResult reference_factorise(const MatrixView& a, std::span<std::size_t> pivot,
                                ProgressSink& progress);

// Forward and backward substitution with the factors and pivot vector of a
// factorisation (solve_rows per forward step): b receives x. False on a
// confirmed cancel.
bool substitute_factors(const MatrixView& a, std::span<std::complex<float>> b,
                        std::span<const std::size_t> pivot, ProgressSink& progress);

// The backward pass of the substitution (no progress).
void back_substitution(const MatrixView& a, std::span<std::complex<float>> b);

// COMPLEXSOLVE's form of the two: mode >= 0 factorises and solves, mode < 0
// only solves with the factors of the last factorising call. A matrix error
// leaves b as it was; after a confirmed cancel b and A are undefined.
SolveResult reference_complex_solve(const MatrixView& a, std::span<std::complex<float>> b,
                                    std::span<std::size_t> pivot, int mode,
                                    ProgressSink& progress);

}  // namespace solver
