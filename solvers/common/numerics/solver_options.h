#pragma once

// Run-time choice between the multi-core solver and the sequential reference
// it must agree with, and how many threads the multi-core one may use.
//
// The choice is read from the environment at each computation unless a
// program or test set it with set_solver_options():
//   KESTROW_SOLVER=reference   sequential elimination, assembly and evaluation
//   KESTROW_SOLVER=fast        blocked factorisation on all cores (default)
//   KESTROW_SOLVER_THREADS=N   at most N threads (default: every core)
//   KESTROW_SOLVER_BLOCK=B     columns per factorisation block (default 96 to 192 by the rows left)
//   KESTROW_SOLVER_LOOK_AHEAD=0  the factorisation's blocks strictly in turn
//                              (default: the next block while the rest is updated)
//   KESTROW_SOLVER_HUGE_PAGES=0  the system matrix in the ordinary pages of
//                              the memory (default: huge pages where the
//                              system gives them on request)

#include <cstddef>

namespace solver {

enum class SolverAlgorithm { fast, reference };

struct SolverOptions {
  SolverAlgorithm algorithm = SolverAlgorithm::fast;
  unsigned threads = 0;   // 0: every core of the machine
  std::size_t block = 0;  // 0: kDefaultBlock
  bool look_ahead = true;  // the next block factorised while the rest is brought up to date
  bool huge_pages = true;  // the system matrix asks for huge pages
};

inline constexpr std::size_t kDefaultBlock = 192;

// The options in force: those set last by set_solver_options(), else the
// environment's.
SolverOptions solver_options();

// Fixes the options for the whole process until clear_solver_options().
void set_solver_options(const SolverOptions& options);
void clear_solver_options();

// Threads to use for `items` independent pieces of work of which each
// thread should get at least `least_per_thread`: between 1 and the
// options' limit.
unsigned thread_count(const SolverOptions& options, std::size_t items,
                      std::size_t least_per_thread);

// Columns per block (at least 1): the options' width, else kDefaultBlock;
// the blocks of the forward substitution, and the widest the factorisation
// takes.
std::size_t block_columns(const SolverOptions& options);

// The columns of a factorisation block whose first step leaves `rows` rows
// to eliminate (the order, for the first block): the options' width when
// they give one; by default narrower where fewer rows are left. One member
// factorises a block, at a cost of rows x width^2, while the others bring
// the rest up to date with the block before, rows^2 x width shared out;
// each block waits for the one before, so where little rest is left the
// blocks' chain sets the time (order 1,000 factorised in 0.015-0.018 s in
// blocks of 96 or 128 against 0.021-0.024 s in blocks of 192; narrower
// blocks for the last rows of larger systems: order 8,000 in a median of
// 0.99-1.04 s against 1.06-1.10 s).
std::size_t factorisation_block(const SolverOptions& options, std::size_t rows);

// The columns of the factorisation block that starts at step `first_step`,
// `rows` rows left: as factorisation_block, but by default the first
// blocks narrower (32, 32, 64, 128 columns, no wider than the step they
// start at): the others wait for the first block's factorisation, and each
// later block's factorisation comes while they apply the one before it.
std::size_t factorisation_block_at(const SolverOptions& options, std::size_t first_step, std::size_t rows);

}  // namespace solver
