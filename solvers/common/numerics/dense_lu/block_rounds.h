#pragma once

// The factorisation's work after each block, as items that the members of
// the team take as they come free, with what each item waits for, so that
// no member waits for all the others at the end of a block.
//
// Round j follows the factorisation of block j = [k0, k1) (the next block
// being [k1, k2)), and holds:
// - the loads: the rows of the next block, from k1 down, in chunks, brought
//   up to date with block j into the next block's buffer; each first puts
//   its rows of block j back from its buffer into the matrix, where the
//   round's tiles read the block's factors. The first chunk's member also
//   puts back block j's own rows and forms block j's rows of the next
//   block's columns (exchanges and triangular solve, with the factors in
//   the buffer). The next block's buffer is the one that held block j - 1,
//   so the loads wait until round j - 1's loads have put it back, and until
//   round j - 1 has brought the next block's columns up to date. When all
//   loads are done the next block can be factorised (round j + 1 is
//   published once it is); members take them before anything else, from
//   whichever round they are in, and no tile of the round is handed out
//   before all are taken.
// - the stores, in the last round only (it has no loads): the last block
//   back into the matrix, in chunks of rows.
// - the tiles: rows from k1 and columns from k2 down, brought up to date
//   with block j: pieces of columns of decreasing width, each in chunks of
//   rows. Each waits for the loads that put back its rows of block j (a
//   first tile also for the first load). The member of a piece's first
//   tile forms block j's rows of the piece and marks the piece ready; the
//   piece's other tiles wait for that. A first tile waits until the pieces
//   of round j - 1 that share columns with its piece are done (its
//   exchanges reach any row below). The first tiles of half as many pieces
//   as members come first, then piece after piece its other tiles, each
//   piece's first tile that many pieces ahead: the first tiles of the
//   pieces on the right, whose columns the round before brings up to date
//   last, come late in the round. The last tiles are a quarter as tall, so
//   that the members end the round together.
// Members take the first item in this order that may start, so that one
// whose piece waits does not hold up the ones after it.
// The items are the same in every run whoever takes them, and each entry
// is brought up to date with the blocks in their order, so that no value
// depends on timing. Everything is laid out before the team starts: no
// member allocates.

#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "solvers/common/numerics/threading/thread_team.h"

namespace solver {

struct RoundItem {
  enum class Kind : unsigned char { load, store, tile };
  Kind kind = Kind::tile;
  bool first = false;     // the first load, or a piece's first tile
  std::size_t piece = 0;  // a tile's piece, counted over all rounds
  Share rows, columns;    // a load or a store: its rows only
};

class BlockRounds {
 public:
  // The rounds of a factorisation of order n whose block j ends at
  // block_ends[j] (the last at n), for a team of `members`.
  BlockRounds(std::size_t n, std::span<const std::size_t> block_ends, unsigned members);

  std::size_t count() const { return block_ends_.size(); }
  // What the layout holds, in bytes.
  std::size_t bytes() const;
  std::size_t block_begin(std::size_t r) const { return r == 0 ? 0 : block_ends_[r - 1]; }
  std::size_t block_end(std::size_t r) const { return block_ends_[r]; }
  std::size_t next_end(std::size_t r) const { return r + 1 < count() ? block_ends_[r + 1] : block_end(r); }

  // Block r is factorised: its round's items may be taken.
  void publish(std::size_t r) {
    round(r).published.store(true, std::memory_order_release);
    newest_.store(r, std::memory_order_release);
  }
  bool published(std::size_t r) const { return round(r).published.load(std::memory_order_acquire); }
  // The last round published (0 before any).
  std::size_t newest() const { return newest_.load(std::memory_order_acquire); }

  enum class Take { item, wait, none };
  // An item of round r that may start, for `*item`, only a load if
  // `loads_only`: the loads first, in order, and nothing else before all
  // are taken; then the first of the others not yet taken that may start.
  // `wait` while none of those left may start yet; `none` when nothing is
  // left.
  Take take(std::size_t r, const RoundItem** item, bool loads_only = false);

  // Whether what the item waits for is done (see above).
  bool startable(std::size_t r, const RoundItem& item) const;
  // The member of a first item has formed the rows the others need.
  void mark_ready(std::size_t r, const RoundItem& item);
  // The item is done.
  void finish(std::size_t r, const RoundItem& item);

  // All loads of round r are done: the next block can be factorised.
  bool loaded(std::size_t r) const;
  // Every item of round r is done.
  bool ended(std::size_t r) const;
  // Block r is back in the matrix: its round's loads and stores are done.
  bool stored(std::size_t r) const;

  // The pieces of round r: their columns, and the pieces of round r - 1
  // a piece's first tile waits for; and those the first load waits for.
  struct PieceColumns {
    Share columns, after;
  };
  std::vector<PieceColumns> pieces(std::size_t r) const;
  Share pieces_before_loads(std::size_t r) const;

 private:
  struct Round {
    std::size_t items_begin = 0, loads_end = 0, stores_end = 0, items_end = 0;
    std::size_t pieces_begin = 0, pieces_end = 0;
    Share load_after;  // pieces of the round before, counted over all rounds
    alignas(64) std::atomic<std::size_t> next_load{0};
    alignas(64) std::atomic<std::size_t> next_item{0};  // no item before it is left
    alignas(64) std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> loads_done{0}, stores_done{0};
    std::atomic<bool> published{false}, load_ready{false};
  };
  struct Piece {
    Share columns;
    Share after;  // pieces of the round before, counted over all rounds
    std::size_t tiles = 0;
    std::atomic<std::size_t> done{0};
    std::atomic<bool> ready{false};
  };

  bool pieces_done(const Share& pieces) const;
  bool rows_stored(std::size_t r, const Share& rows, bool first) const;
  bool loads_may_start(std::size_t r) const;
  Share overlapping(std::size_t r, const Share& columns) const;
  Share relative(std::size_t r, const Share& pieces) const;
  Round& round(std::size_t r) { return rounds_[r]; }
  const Round& round(std::size_t r) const { return rounds_[r]; }
  void lay_out_round(std::size_t r, std::size_t n, unsigned members, std::vector<Share>& piece_columns);
  void add_tiles(std::size_t r1, std::size_t n, std::size_t first_piece, std::size_t pieces, unsigned members,
                 const std::vector<Share>& piece_columns);

  std::vector<std::size_t> block_ends_;
  std::vector<RoundItem> items_;
  std::unique_ptr<Round[]> rounds_;
  std::unique_ptr<Piece[]> pieces_;
  std::unique_ptr<std::atomic<bool>[]> loads_done_;  // by item, for the loads
  std::unique_ptr<std::atomic<bool>[]> taken_;       // by item, for the others
  std::atomic<std::size_t> newest_{0};
};

}  // namespace solver
