#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "solvers/common/numerics/dense_lu/block_rounds.h"
#include "solvers/common/numerics/dense_lu/block_schedule.h"

namespace solver {

namespace {

// With look-ahead: each member takes, as it comes free, the next item of
// the rounds (BlockRounds) that can start, the loads for the next block
// before anything else; member 0 factorises each next block as soon as
// its rows are loaded, and until then takes only those loads, so that no
// tile of its own keeps the block waiting. All meet at the end, and undo
// the exchanges in the multipliers.
class Flow {
 public:
  Flow(Elimination& e, BlockRounds& rounds, TeamLu& lu, const TeamMember& m)
      : e_(e), rounds_(rounds), lu_(lu), m_(m) {}

  void run() {
    lu_.load_block(m_, block(0));
    m_.sync();
    factorise_next();
    for (std::size_t r = 0; r < rounds_.count();)
      if (!step(r)) break;
    m_.sync();
    if (e_.stop()) return;
    for (std::size_t r = 0; r < rounds_.count(); ++r)
      lu_.restore_multipliers(m_, rounds_.block_begin(r), rounds_.block_end(r));
  }

 private:
  Block block(std::size_t r) const { return {r, rounds_.block_begin(r), rounds_.block_end(r)}; }

  // One item of round r, or of the newest round's loads; on to the next
  // round when r has nothing left. False once every member is to stop.
  bool step(std::size_t& r) {
    if (!wait_for([&] { return rounds_.published(r); })) return false;
    const RoundItem* item = nullptr;
    const std::size_t newest = rounds_.newest();
    if (newest > r && rounds_.take(newest, &item, true) == BlockRounds::Take::item) return run_item(newest, *item);
    const bool feeds_next = m_.rank == 0 && next_ == r + 1 && next_ < rounds_.count() && m_.size > 1;
    switch (rounds_.take(r, &item, feeds_next)) {
      case BlockRounds::Take::item:
        return run_item(r, *item);
      case BlockRounds::Take::wait:
        return pause();
      case BlockRounds::Take::none:
        break;
    }
    if (feeds_next) return pause();
    ++r;
    return true;
  }

  bool run_item(std::size_t r, const RoundItem& item) {
    if (!wait_for([&] { return rounds_.startable(r, item); })) return false;
    work(r, item);
    return true;
  }

  void work(std::size_t r, const RoundItem& item) {
    const Block b = block(r);
    switch (item.kind) {
      case RoundItem::Kind::load:
        lu_.store_rows(b, item.rows);
        if (item.first) {
          lu_.store_rows(b, {b.k0, b.k1});
          lu_.solve_next_block_rows(b, {b.k1, rounds_.next_end(r)});
          rounds_.mark_ready(r, item);
        }
        lu_.load_updated_rows(b, block(r + 1), item.rows);
        break;
      case RoundItem::Kind::store:
        lu_.store_rows(b, item.rows);
        break;
      case RoundItem::Kind::tile:
        if (item.first) {
          lu_.solve_block_rows(b, item.columns);
          rounds_.mark_ready(r, item);
        }
        lu_.update_tile(b, item.rows, item.columns);
        break;
    }
    rounds_.finish(r, item);
  }

  // Member 0: the next block, once the round before has loaded its rows;
  // then its round may start.
  void factorise_next() {
    if (m_.rank != 0 || next_ == rounds_.count() || e_.stop()) return;
    if (next_ > 0 && !rounds_.loaded(next_ - 1)) return;
    e_.factorise(lu_, m_, block(next_));
    if (!e_.stop()) rounds_.publish(next_);
    ++next_;
  }

  // One pause of a wait: member 0 factorises the next block if it can,
  // else the processor goes to any other thread for a while. False once
  // every member is to stop.
  bool pause() {
    factorise_next();
    if (e_.stop()) return false;
    std::this_thread::yield();
    return true;
  }

  template <class Ready>
  bool wait_for(Ready ready) {
    for (;;) {
      if (m_.rank == 0) factorise_next();
      if (ready()) return true;
      if (!pause()) return false;
    }
  }

  Elimination& e_;
  BlockRounds& rounds_;
  TeamLu& lu_;
  const TeamMember& m_;
  std::size_t next_ = 0;  // member 0: the next block to factorise
};

class LookAhead final : public BlockSchedule {
 public:
  LookAhead(std::size_t n, std::vector<std::size_t> ends, unsigned members) : rounds_(n, std::move(ends), members) {}

  void run(Elimination& e, TeamLu& lu, const TeamMember& m) override { Flow(e, rounds_, lu, m).run(); }

 private:
  // The work after each block.
  BlockRounds rounds_;
};

}  // namespace

std::unique_ptr<BlockSchedule> look_ahead_schedule(std::size_t n, const SolverOptions& options, unsigned members) {
  return std::make_unique<LookAhead>(n, block_ends(n, options), members);
}

}  // namespace solver
