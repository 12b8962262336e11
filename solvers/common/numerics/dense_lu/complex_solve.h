#pragma once

// Dense complex linear solver of the boundary-element system: Gaussian
// elimination with implicit row scaling and partial pivoting by modulus, in
// single precision, in place. The solver's own forms, each a thin call on
// an LuDecomposition (lu_decomposition.h) over the caller's pivot vector,
// in the form solver_options() names: the blocked multi-core factorisation
// or the reference elimination as written, which the blocked one agrees
// with.

#include <complex>
#include <cstddef>
#include <span>

#include "solvers/common/numerics/dense_lu/dense_matrix.h"
#include "solvers/common/numerics/dense_lu/solve_fusions.h"
#include "solvers/common/numerics/progress_sink.h"

namespace solver {

// The listing line of a matrix error (preceded by two empty lines and five
// spaces, followed by one empty line); the caller writes it.
inline constexpr const char* kMatrixErrorText = "***  MATRIX ERROR  ***";

// Factorises A in place: A then holds the multipliers below and the upper
// triangle on and above the diagonal, `pivot` (n entries) the exchanged row
// of each step, 0-based. A row scale or a scaled pivot below 1e-7 is a
// matrix error; after a confirmed cancel A is undefined.
SolveResult factorise_system(const MatrixView& a, std::span<std::size_t> pivot, ProgressSink& progress);

// Solves A x = b with the factors and pivot vector of factorise_system: b
// receives x. False on a confirmed cancel (b is then undefined).
bool solve_factorised(const MatrixView& a, std::span<std::complex<float>> b,
                      std::span<const std::size_t> pivot, ProgressSink& progress);

// The same for `sides` right-hand sides side by side in b (position k of
// side r at b[k * sides + r]), each receiving what solve_factorised gives
// it alone.
bool solve_factorised_sides(const MatrixView& a, std::span<std::complex<float>> b, std::size_t sides,
                            std::span<const std::size_t> pivot, ProgressSink& progress);

// The two in the solver's own form: mode >= 0 factorises A and solves,
// mode < 0 only solves, with the factors and pivot vector of the last
// factorising call. A matrix error leaves b as it was.
SolveResult COMPLEXSOLVE(const MatrixView& a, std::span<std::complex<float>> b,
                         std::span<std::size_t> pivot, int mode, ProgressSink& progress);

// COMPLEXSOLVE with mode 1 for factors that are used only this once: the
// fusions beside_back_substitution (`beside`) and known_row_scales
// (`row_scales`, if given) of SolveFusions, whose agreements hold; the
// reference form does without both. Afterwards A holds no usable factors.
SolveResult solve_once(const MatrixView& a, std::span<std::complex<float>> b, std::span<std::size_t> pivot,
                       ProgressSink& progress, const BesideBackward& beside,
                       std::span<const float> row_scales = {});

// The regular-wave library's form: always factorises and solves, with a pivot
// vector of its own for the duration of the call.
SolveResult COMPLEXSOLVE(const MatrixView& a, std::span<std::complex<float>> b,
                         ProgressSink& progress);

}  // namespace solver
