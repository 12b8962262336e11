#pragma once

// A team of threads that run one body together, each knowing its place, and
// meet at barriers inside it: the form of the factorisation, where every
// thread takes its share of each step and all wait for the step to end
// before the next begins. The calling thread is member 0.

#include <atomic>
#include <cstddef>
#include <functional>

namespace solver {

// The barrier of a team: waits a short while by polling, then sleeps until
// the last member arrives.
class TeamBarrier {
 public:
  explicit TeamBarrier(unsigned members) : members_(members) {}
  void arrive_and_wait();

 private:
  const unsigned members_;
  alignas(64) std::atomic<unsigned> arrived_{0};
  alignas(64) std::atomic<unsigned> generation_{0};
};

struct TeamMember {
  unsigned rank = 0;  // 0 .. size - 1; 0 is the calling thread
  unsigned size = 1;
  TeamBarrier* barrier = nullptr;

  // Waits until every member has come here; what each wrote before is then
  // seen by all.
  void sync() const {
    if (size > 1) barrier->arrive_and_wait();
  }
};

// Consecutive items [begin, end) of one member's share.
struct Share {
  std::size_t begin = 0, end = 0;
  bool empty() const { return begin >= end; }
};

// Columns between the bounds of the members' shares of a row-ordered
// complex matrix: a whole cache line of entries, so that no two members
// write into one.
inline constexpr std::size_t kColumnGranule = 8;

// Member `rank` of `size`'s share of [first, last), in pieces whose bounds
// lie `granule` apart from first (the last piece takes the rest); members
// beyond the pieces get an empty share.
Share share_of(std::size_t first, std::size_t last, unsigned rank, unsigned size,
               std::size_t granule = 1);

// Runs body on up to `threads` threads, the calling one included (the others
// from the process's worker pool when it is free), and returns when all
// have ended. Fewer run when the system gives no more threads; the body
// learns the team's size from its member. The body must not throw.
void run_team(unsigned threads, const std::function<void(const TeamMember&)>& body);

// The threads a piece of work may run on, handed to it by its caller: at
// most `limit` of them (0: one a core), the calling thread member 0, the
// others started by `runner`: by default run_team, from the process's
// worker pool. A runner runs the body on every member it starts and
// returns when all have ended, as run_team does.
struct ThreadTeam {
  unsigned limit = 0;
  void (*runner)(unsigned threads, const std::function<void(const TeamMember&)>& body) = run_team;

  void run(unsigned threads, const std::function<void(const TeamMember&)>& body) const { runner(threads, body); }
};

}  // namespace solver
