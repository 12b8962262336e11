#pragma once

// How the blocks of the blocked factorisation follow each other on the
// factorising team: a strategy the options choose, in turn (each block
// factorised, then the rest brought up to date with it) or with look-ahead
// (the next block factorised while the rest is brought up to date). Made
// by the calling thread before the team starts, it holds the layout of the
// work the members share; each member then runs it with its kernels
// (team_lu.h). Every schedule applies the same operations to the same
// pieces, so its choice changes no value of a given block layout.

#include <atomic>
#include <complex>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "solvers/common/numerics/dense_lu/dense_matrix.h"
#include "solvers/common/numerics/dense_lu/team_lu.h"
#include "solvers/common/numerics/progress_sink.h"
#include "solvers/common/numerics/solver_options.h"
#include "solvers/common/numerics/threading/thread_team.h"

namespace solver {

enum class Scan { ok, matrix_error, cancelled };

// What stops every member at its next meeting: a cancel or a matrix error,
// found by member 0 (the calling thread, which reports progress). Set once,
// never cleared.
struct Stop {
  std::atomic<bool> now{false};
  Scan outcome = Scan::ok;

  void set(Scan why) {
    outcome = why;
    now.store(true, std::memory_order_relaxed);
  }
  bool operator()() const { return now.load(std::memory_order_relaxed); }
};

// The end of the block from k0, and the ends of all blocks of order n.
std::size_t block_end(std::size_t k0, std::size_t n, const SolverOptions& options);
std::vector<std::size_t> block_ends(std::size_t n, const SolverOptions& options);

// Everything the schedules of the blocks share.
struct Elimination {
  const MatrixView& a;
  std::span<std::size_t> pivot;
  std::span<const float> scale;
  ProgressSink& progress;
  const SolverOptions& options;
  TeamLu::Meeting& meeting;
  SolveResult& result;
  Stop& stop;
  // A right-hand side whose forward substitution goes along (or none).
  std::span<std::complex<float>> forward;

  // Member 0 (the calling thread, which reports progress) factorises block
  // `b` after the elimination bar for it; a cancel or a matrix error stops
  // every member.
  void factorise(TeamLu& lu, const TeamMember& m, const Block& b);
};

class BlockSchedule {
 public:
  virtual ~BlockSchedule() = default;
  // Member m's part of the whole elimination; returns when the blocks are
  // done or e.stop is set.
  virtual void run(Elimination& e, TeamLu& lu, const TeamMember& m) = 0;
};

// The blocks strictly in turn, the rest handed out as tiles (TileQueue).
std::unique_ptr<BlockSchedule> in_turn_schedule(std::size_t n, unsigned members);

// With look-ahead, the work after each block laid out as rounds
// (BlockRounds).
std::unique_ptr<BlockSchedule> look_ahead_schedule(std::size_t n, const SolverOptions& options, unsigned members);

// The schedule the options name, for `members` members.
std::unique_ptr<BlockSchedule> block_schedule(std::size_t n, const SolverOptions& options, unsigned members);

}  // namespace solver
