#include <memory>

#include "solvers/common/numerics/dense_lu/block_schedule.h"
#include "solvers/common/numerics/dense_lu/update_tiles.h"

namespace solver {

namespace {

// One block after the other: member 0 factorises it, then all put it back
// and bring the rows and columns after it up to date.
class InTurn final : public BlockSchedule {
 public:
  InTurn(std::size_t n, unsigned members) : tiles_(n, members) {}

  void run(Elimination& e, TeamLu& lu, const TeamMember& m) override {
    const std::size_t n = e.a.n;
    for (std::size_t index = 0, k0 = 0, k1 = 0; k0 + 1 < n; k0 = k1, ++index) {
      k1 = block_end(k0, n, e.options);
      const Block b{index, k0, k1};
      lu.load_block(m, b);
      m.sync();
      e.factorise(lu, m, b);
      if (m.rank == 0) tiles_.reset(k1, n, k1, n, m.size);
      m.sync();
      if (e.stop()) return;
      lu.store_block(m, b);
      m.sync();
      update_tiles(lu, b);
      m.sync();
      lu.restore_multipliers(m, k0, k1);
    }
  }

 private:
  // Brings up to date with block `b` the tiles this member takes; the
  // member of a piece's first tile forms the block's rows of the piece.
  void update_tiles(TeamLu& lu, const Block& b) {
    for (Tile tile = tiles_.take(); !tile.empty(); tile = tiles_.take()) {
      if (tile.first) {
        lu.solve_block_rows(b, tile.columns);
        tiles_.mark_ready(tile);
      } else {
        tiles_.wait_ready(tile);
      }
      lu.update_tile(b, tile.rows, tile.columns);
    }
  }

  // The tiles to bring up to date with the block before, set by member 0
  // while no member takes from them.
  TileQueue tiles_;
};

}  // namespace

std::unique_ptr<BlockSchedule> in_turn_schedule(std::size_t n, unsigned members) {
  return std::make_unique<InTurn>(n, members);
}

}  // namespace solver
