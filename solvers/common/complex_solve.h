#pragma once

// Dense complex linear solver: Gaussian elimination with implicit row scaling
// and partial pivoting by modulus, in single precision, in place.

#include <complex>
#include <cstddef>
#include <span>

#include "solvers/common/progress_sink.h"

namespace solver {

// Status values of COMPLEXSOLVE.
inline constexpr int kSolveOk = 0;
inline constexpr int kMatrixError = -10;

// The listing line of a matrix error (preceded by two empty lines and five
// spaces, followed by one empty line); the caller writes it.
inline constexpr const char* kMatrixErrorText = "***  MATRIX ERROR  ***";

inline constexpr std::size_t kNoFailure = static_cast<std::size_t>(-1);

struct SolveResult {
  int status = kSolveOk;   // kSolveOk or kMatrixError
  bool cancelled = false;  // a cancel was confirmed on bar 1003 or 1006
  // After a matrix error: the row whose scale is below the threshold, or the
  // elimination step (0-based; n - 1 for the last pivot) whose scaled pivot is.
  std::size_t failed_row = kNoFailure;
  std::size_t failed_step = kNoFailure;
};

// A square complex matrix of order n, row-major: element (i, j) (0-based) at
// a[i * ld + j].
struct MatrixView {
  std::complex<float>* a = nullptr;
  std::size_t ld = 0;
  std::size_t n = 0;
  std::complex<float>& operator()(std::size_t i, std::size_t j) const { return a[i * ld + j]; }
};

// Solves A x = b in place: b receives x. mode >= 0 factorises A (A then holds
// the multipliers below and the upper triangle on and above the diagonal,
// `pivot` the exchanged row of each step, 0-based) and solves; mode < 0 only
// solves, with the factors and pivot vector of the last factorising call.
// A matrix error (a row scale or a scaled pivot below 1e-7) leaves b as it
// was. After a confirmed cancel b and A are undefined. pivot holds n entries.
SolveResult COMPLEXSOLVE(const MatrixView& a, std::span<std::complex<float>> b,
                         std::span<std::size_t> pivot, int mode, ProgressSink& progress);

// COMPLEXSOLVE dispatches, by solver_options(), to the blocked multi-core
// factorisation (blocked_lu.h) or to this sequential elimination as written,
// which the blocked one agrees with.
SolveResult reference_complex_solve(const MatrixView& a, std::span<std::complex<float>> b,
                                    std::span<std::size_t> pivot, int mode,
                                    ProgressSink& progress);

// Forward and backward substitution with the factors and pivot vector of a
// factorising call (bar 1003 per forward step). False on a confirmed cancel.
bool substitute_factors(const MatrixView& a, std::span<std::complex<float>> b,
                        std::span<const std::size_t> pivot, ProgressSink& progress);

// The backward pass of the substitution (no bar).
void back_substitution(const MatrixView& a, std::span<std::complex<float>> b);

// The regular-wave library's form: always factorises and solves, with a pivot
// vector of its own for the duration of the call.
SolveResult COMPLEXSOLVE(const MatrixView& a, std::span<std::complex<float>> b,
                         ProgressSink& progress);

}  // namespace solver
