#pragma once

// A dense complex system of the boundary-element method, in single
// precision, and what a factorisation or solve of it reports.

#include <complex>
#include <cstddef>

namespace solver {

// Status values of a factorisation (COMPLEXSOLVE's own).
inline constexpr int kSolveOk = 0;
inline constexpr int kMatrixError = -10;

inline constexpr std::size_t kNoFailure = static_cast<std::size_t>(-1);

struct SolveResult {
  int status = kSolveOk;   // kSolveOk or kMatrixError
  bool cancelled = false;  // a cancel was confirmed during the row scan or the elimination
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

}  // namespace solver
