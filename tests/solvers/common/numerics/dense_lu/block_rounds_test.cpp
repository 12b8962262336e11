#include "solvers/common/numerics/dense_lu/block_rounds.h"

#include <gtest/gtest.h>

#include <vector>

namespace solver {
namespace {

struct Layout {
  std::size_t n;
  std::vector<std::size_t> ends;
  unsigned members;
};

const Layout kLayouts[] = {{3000, {32, 64, 128, 256, 448, 640, 1500, 2990, 3000}, 15},
                           {700, {100, 200, 300, 400, 500, 600, 700}, 4},
                           {9, {4, 8, 9}, 2},
                           {5, {5}, 3}};

bool overlap(const Share& a, const Share& b) { return a.begin < b.end && b.begin < a.end; }

// Everything a round's items cover, taken one after the other by a single
// member after its block is published.
struct Covered {
  std::vector<int> tiles, loads, stores;
};

void run_round(BlockRounds& rounds, std::size_t r, std::size_t n) {
  const std::size_t k0 = rounds.block_begin(r), k1 = rounds.block_end(r), k2 = rounds.next_end(r);
  Covered c{std::vector<int>(n * n, 0), std::vector<int>(n, 0), std::vector<int>(n, 0)};
  rounds.publish(r);
  const RoundItem* item = nullptr;
  for (BlockRounds::Take t = rounds.take(r, &item); t != BlockRounds::Take::none; t = rounds.take(r, &item)) {
    EXPECT_EQ(t, BlockRounds::Take::item);  // alone, something can always start
    if (t != BlockRounds::Take::item) break;
    EXPECT_TRUE(rounds.startable(r, *item));
    if (item->first) rounds.mark_ready(r, *item);
    for (std::size_t i = item->rows.begin; i < item->rows.end; ++i) {
      if (item->kind == RoundItem::Kind::load) ++c.loads[i];
      if (item->kind == RoundItem::Kind::store) ++c.stores[i];
      if (item->kind == RoundItem::Kind::tile)
        for (std::size_t j = item->columns.begin; j < item->columns.end; ++j) ++c.tiles[i * n + j];
    }
    rounds.finish(r, *item);
  }
  EXPECT_TRUE(rounds.loaded(r));
  EXPECT_TRUE(rounds.stored(r));
  EXPECT_TRUE(rounds.ended(r));
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_EQ(c.loads[i], k2 > k1 && i >= k1 ? 1 : 0) << "row " << i;
    EXPECT_EQ(c.stores[i], k2 == k1 && i >= k0 ? 1 : 0) << "row " << i;
    for (std::size_t j = 0; j < n; ++j) ASSERT_EQ(c.tiles[i * n + j], i >= k1 && j >= k2 ? 1 : 0);
  }
}

// Run by a single member round after round, the items cover each round's
// region once: the loads the next block's rows, the tiles the rows and
// columns after it, the stores (the last round only) the last block; and
// each can start when its turn comes.
TEST(BlockRounds, EachRoundCoversItsRegionOnce) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.n);
    BlockRounds rounds(l.n, l.ends, l.members);
    ASSERT_EQ(rounds.count(), l.ends.size());
    for (std::size_t r = 0; r < rounds.count(); ++r) run_round(rounds, r, l.n);
  }
}

// A piece's first tile waits for exactly the pieces of the round before
// that share columns with it, and the loads for those of the next block's
// columns; before that round ends, the loads of the next may not start.
TEST(BlockRounds, ItemsWaitForThePiecesOfTheRoundBeforeTheyShareColumnsWith) {
  const Layout& l = kLayouts[0];
  BlockRounds rounds(l.n, l.ends, l.members);
  for (std::size_t r = 1; r < rounds.count(); ++r) {
    const auto before = rounds.pieces(r - 1), now = rounds.pieces(r);
    for (const auto& piece : now)
      for (std::size_t q = 0; q < before.size(); ++q)
        EXPECT_EQ(overlap(before[q].columns, piece.columns), q >= piece.after.begin && q < piece.after.end);
    const Share next{rounds.block_end(r), rounds.next_end(r)};
    const Share loads_after = rounds.pieces_before_loads(r);
    for (std::size_t q = 0; q < before.size(); ++q)
      EXPECT_EQ(overlap(before[q].columns, next), q >= loads_after.begin && q < loads_after.end);
  }
  rounds.publish(0);
  rounds.publish(1);
  const RoundItem* item = nullptr;
  EXPECT_EQ(rounds.take(1, &item), BlockRounds::Take::wait);
  run_round(rounds, 0, l.n);
  ASSERT_EQ(rounds.take(1, &item), BlockRounds::Take::item);
  EXPECT_EQ(item->kind, RoundItem::Kind::load);
  EXPECT_TRUE(item->first);
}

}  // namespace
}  // namespace solver
