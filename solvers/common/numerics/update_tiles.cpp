#include "solvers/common/numerics/update_tiles.h"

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
// Rows of a tile: also caps OpenBLAS's work buffer per thread, which stays
// as large as the most rows of a product it packed.
constexpr std::size_t kTileRows = 1024;

// The next piece's width, `left` columns being left of a region of
// `width`: in a wide region a member's share of what is left, else half a
// share.
std::size_t piece(std::size_t left, std::size_t width, unsigned members) {
  const std::size_t m = std::max(1u, members);
  const std::size_t share =
      width >= kWideRegion ? std::clamp(left / m, kLeastWidePiece, kWidestPiece) : std::max(kLeastPiece, left / (2 * m));
  return std::min(left, (share + kColumnGranule - 1) / kColumnGranule * kColumnGranule);
}

}  // namespace

TileQueue::TileQueue(std::size_t n) : ready_(new std::atomic<std::size_t>[n / kLeastPiece + 2]) {
  bounds_.reserve(n / kLeastPiece + 2);
  for (std::size_t p = 0; p < n / kLeastPiece + 2; ++p) ready_[p].store(0, std::memory_order_relaxed);
}

void TileQueue::reset(std::size_t c0, std::size_t c1, std::size_t r0, std::size_t r1, unsigned members) {
  bounds_.clear();
  bounds_.push_back(c0);
  for (std::size_t c = c0; c < c1;) bounds_.push_back(c += piece(c1 - c, c1 - c0, members));
  r0_ = r0;
  r1_ = r1;
  chunks_ = r1 > r0 ? (r1 - r0 + kTileRows - 1) / kTileRows : 0;
  tiles_ = (bounds_.size() - 1) * chunks_;
  ++round_;
  next_.store(0, std::memory_order_relaxed);
}

Tile TileQueue::take() {
  if (next_.load(std::memory_order_relaxed) >= tiles_) return {};
  const std::size_t t = next_.fetch_add(1, std::memory_order_relaxed);
  if (t >= tiles_) return {};
  const std::size_t p = t / chunks_, r = r0_ + (t % chunks_) * kTileRows;
  return {{r, std::min(r1_, r + kTileRows)}, {bounds_[p], bounds_[p + 1]}, p, t % chunks_ == 0};
}

void TileQueue::mark_ready(const Tile& tile) { ready_[tile.piece].store(round_, std::memory_order_release); }

void TileQueue::wait_ready(const Tile& tile) const {
  while (ready_[tile.piece].load(std::memory_order_acquire) != round_) std::this_thread::yield();
}

}  // namespace solver
