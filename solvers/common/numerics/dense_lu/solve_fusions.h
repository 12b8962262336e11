#pragma once

// What a factorise-and-solve may fuse with its neighbours: each fusion an
// option its caller names, with the agreement it rests on written here.

#include <span>

#include "solvers/common/numerics/threading/beside_thread.h"

namespace solver {

// Work beside a back substitution, until `stop` is set.
using BesideBackward = BesideWork;

// The fusions a factorise_and_solve may make with its neighbours, each an
// agreement that the caller names here. None of them changes a value of
// the solution.
struct SolveFusions {
  // The forward pass goes along with the factorisation, each block's steps
  // while its factors are at hand (blocked form). Contract: none for the
  // caller; the pass works on a copy of b, so that a matrix error or a
  // cancel leaves b as it was, as the unfused pass does.
  bool forward_pass_in_factorisation = true;

  // The rows' scales as the caller took them while it wrote the matrix
  // (e.g. RowScaleSquares during the assembly), which the row scan then
  // need not read back (blocked form; ignored unless it holds n values).
  // Contract: each is row_scale of its row as the row is on entry, bit for
  // bit; another value changes the pivots.
  std::span<const float> known_row_scales;

  // Work that runs on a thread of its own beside the back substitution,
  // once the factorisation (and the forward pass with it) is done (blocked
  // form; the reference form runs without it). Contract: it may write the
  // strictly lower triangle of the matrix, the spent multipliers, except
  // the cache line before each row's diagonal, which the back substitution
  // does not read; it must end soon after `stop` is set, which happens as
  // the back substitution ends; the call returns once it has. The factors
  // are then spent: no later solve may use them.
  BesideBackward beside_back_substitution;
};

}  // namespace solver
