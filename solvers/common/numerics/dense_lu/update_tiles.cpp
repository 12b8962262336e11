#include "solvers/common/numerics/dense_lu/update_tiles.h"

#include <algorithm>
#include <thread>

namespace solver {

namespace {

// The narrowest piece of columns, and in a wide region: wider pieces do
// more of the product per packing of its operands, narrow ones let the
// members end together (order 4,000: 1.10-1.16 times cgesv with the wide
// rule, 1.25-1.33 with the narrow one alone; below 2,000 columns the
// narrow rule does better).
constexpr std::size_t kLeastPiece = 64;
constexpr std::size_t kLeastWidePiece = 128;
constexpr std::size_t kWideRegion = 2048;
// The widest piece: OpenBLAS's work buffer of each member grows with the
// columns of the products it forms (order 8,000 without this bound: 1.13
// matrices of extra memory; with it 1.08).
constexpr std::size_t kWidestPiece = 256;

std::size_t chunks_of(std::size_t rows) { return (rows + kTileRows - 1) / kTileRows; }

}  // namespace

std::size_t piece_width(std::size_t left, std::size_t width, unsigned members) {
  const std::size_t m = std::max(1u, members);
  const std::size_t share =
      width >= kWideRegion ? std::clamp(left / m, kLeastWidePiece, kWidestPiece) : std::max(kLeastPiece, left / (2 * m));
  return std::min(left, (share + kColumnGranule - 1) / kColumnGranule * kColumnGranule);
}

TileQueue::TileQueue(std::size_t n, unsigned members) : ready_(new std::atomic<std::size_t>[n / kLeastPiece + 2]) {
  const std::size_t pieces = n / kLeastPiece + 2;
  bounds_.reserve(pieces + 1);
  tiles_.reserve(pieces * (chunks_of(n) + 1) + 4 * std::size_t{members});
  for (std::size_t p = 0; p < pieces; ++p) ready_[p].store(0, std::memory_order_relaxed);
}

void TileQueue::reset(std::size_t c0, std::size_t c1, std::size_t r0, std::size_t r1, unsigned members) {
  bounds_.clear();
  bounds_.push_back(c0);
  for (std::size_t c = c0; c < c1;) bounds_.push_back(c += piece_width(c1 - c, c1 - c0, members));
  tiles_.clear();
  if (r1 > r0) add_tiles(r0, r1, members);
  ++round_;
  next_.store(0, std::memory_order_relaxed);
}

void TileQueue::add_tiles(std::size_t r0, std::size_t r1, unsigned members) {
  const std::size_t pieces = bounds_.size() - 1;
  const auto add = [&](std::size_t p, std::size_t r, std::size_t rows) {
    tiles_.push_back({{r, std::min(r1, r + rows)}, {bounds_[p], bounds_[p + 1]}, p, r == r0});
  };
  for (std::size_t p = 0; p < pieces; ++p) add(p, r0, kTileRows);
  const std::size_t later = pieces * (chunks_of(r1 - r0) - 1);
  const std::size_t split_from = pieces + later - std::min(later, std::size_t{members});
  for (std::size_t r = r0 + kTileRows; r < r1; r += kTileRows)
    for (std::size_t p = 0; p < pieces; ++p) {
      if (tiles_.size() < split_from) {
        add(p, r, kTileRows);
        continue;
      }
      for (std::size_t s = r; s < std::min(r1, r + kTileRows); s += kSplitRows) add(p, s, kSplitRows);
    }
}

Tile TileQueue::take() {
  if (next_.load(std::memory_order_relaxed) >= tiles_.size()) return {};
  const std::size_t t = next_.fetch_add(1, std::memory_order_relaxed);
  if (t >= tiles_.size()) return {};
  return tiles_[t];
}

void TileQueue::mark_ready(const Tile& tile) { ready_[tile.piece].store(round_, std::memory_order_release); }

void TileQueue::wait_ready(const Tile& tile) const {
  while (ready_[tile.piece].load(std::memory_order_acquire) != round_) std::this_thread::yield();
}

}  // namespace solver
