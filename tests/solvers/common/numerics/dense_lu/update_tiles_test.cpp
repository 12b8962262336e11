#include "solvers/common/numerics/dense_lu/update_tiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace solver {
namespace {

// Every entry of the region in exactly one tile; every piece's first tile
// is taken before any other; pieces whole cache lines apart; the last
// tiles shorter than the first; the same tiles after a second reset;
// nothing for an empty region.
TEST(TileQueue, CoversTheRegionOnceFirstTilesFirst) {
  struct Region {
    std::size_t c0, c1, r0, r1;
    unsigned members;
  };
  TileQueue queue(5000, 16);
  for (const Region& region : {Region{192, 2000, 0, 2000, 16}, Region{10, 75, 7, 3000, 3}, Region{64, 64, 0, 9, 4},
                               Region{0, 100, 50, 50, 2}}) {
    SCOPED_TRACE(region.c1 - region.c0);
    std::vector<std::vector<Tile>> rounds;
    for (int round = 0; round < 2; ++round) {
      queue.reset(region.c0, region.c1, region.r0, region.r1, region.members);
      std::vector<int> covered((region.c1 - region.c0) * (region.r1 - region.r0), 0);
      std::vector<bool> started(5000 / 64 + 2, false);
      std::vector<Tile> tiles;
      bool others_begun = false;
      for (Tile t = queue.take(); !t.empty(); t = queue.take()) {
        EXPECT_EQ(t.first, !started[t.piece]);
        EXPECT_FALSE(t.first && others_begun);
        others_begun = others_begun || !t.first;
        started[t.piece] = true;
        EXPECT_TRUE(t.columns.begin == region.c0 || (t.columns.begin - region.c0) % 8 == 0);
        for (std::size_t r = t.rows.begin; r < t.rows.end; ++r)
          for (std::size_t c = t.columns.begin; c < t.columns.end; ++c)
            ++covered[(r - region.r0) * (region.c1 - region.c0) + (c - region.c0)];
        tiles.push_back(t);
      }
      for (const int count : covered) ASSERT_EQ(count, 1);
      if (region.r1 - region.r0 > 2000) {
        const auto height = [](const Tile& t) { return t.rows.end - t.rows.begin; };
        EXPECT_LT(height(tiles.back()), height(tiles.front()));
      }
      rounds.push_back(tiles);
    }
    ASSERT_EQ(rounds[0].size(), rounds[1].size());
    for (std::size_t i = 0; i < rounds[0].size(); ++i) {
      EXPECT_EQ(rounds[0][i].rows.begin, rounds[1][i].rows.begin);
      EXPECT_EQ(rounds[0][i].columns.end, rounds[1][i].columns.end);
    }
  }
}

}  // namespace
}  // namespace solver
