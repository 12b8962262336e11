#pragma once

// The tiles of the rest of the matrix that the members of a team bring up
// to date with a block when the blocks go strictly in turn (the look-ahead
// lays out its work in BlockRounds), handed out to whichever member asks
// first, so that
// members done with other work join in: pieces of columns of decreasing
// width (a share of what is left), each in chunks of rows. The tiles are
// the same in every run whoever takes them, so that no value depends on
// timing. The first tiles of all pieces come first: the member of a
// piece's first tile forms the piece's rows of the block (exchanges and
// triangular solve) and marks the piece ready, and the members of the
// piece's other tiles wait for that, which by then is seldom. The other
// tiles follow row of tiles after row, the last ones a quarter as tall, so
// that the members end together (order 4,000, with the look-ahead of the
// time: a factorisation 6% faster than with each piece's tiles one after
// the other and the last as tall).

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "solvers/common/numerics/threading/thread_team.h"

namespace solver {

// Rows of a tile: also caps OpenBLAS's work buffer per thread, which stays
// as large as the most rows of a product it packed. Tiles split into
// quarters of their rows at the end of a block's work, in tiles of full
// height per member: the members that end their last tiles first go on
// with the others' quarters rather than wait for them.
inline constexpr std::size_t kTileRows = 1024;
inline constexpr std::size_t kSplitRows = kTileRows / 4;

// The next piece's width, `left` columns being left of a region of
// `width`, for a team of `members`: in a wide region a member's share of
// what is left, else half a share; whole cache lines.
std::size_t piece_width(std::size_t left, std::size_t width, unsigned members);

struct Tile {
  Share rows, columns;
  std::size_t piece = 0;
  bool first = false;  // the piece's first tile
  bool empty() const { return columns.empty(); }
};

class TileQueue {
 public:
  // Room for the tiles of n columns and rows for a team of `members`, so
  // that reset does not allocate.
  TileQueue(std::size_t n, unsigned members);

  // The tiles of rows [r0, r1) by columns [c0, c1) for a team of
  // `members`. Only while no member takes from it.
  void reset(std::size_t c0, std::size_t c1, std::size_t r0, std::size_t r1, unsigned members);

  // The next tile, empty when none is left.
  Tile take();

  // The first tile's member has formed what the piece's tiles need.
  void mark_ready(const Tile& tile);
  // Waits (yielding the processor) until the tile's piece is ready.
  void wait_ready(const Tile& tile) const;

 private:
  // The tiles of rows [r0, r1), r0 < r1, of the pieces in bounds_.
  void add_tiles(std::size_t r0, std::size_t r1, unsigned members);

  std::vector<std::size_t> bounds_;  // the pieces' first columns, and the end
  std::vector<Tile> tiles_;  // in the order they are handed out
  std::size_t round_ = 0;  // counts the resets; a piece is ready when its mark is this
  std::unique_ptr<std::atomic<std::size_t>[]> ready_;
  std::atomic<std::size_t> next_{0};
};

}  // namespace solver
