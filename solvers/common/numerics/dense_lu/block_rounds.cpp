/*
 * Plans the rounds of a blocked factorisation and hands their work to several threads. The
 * constructor lays out each round's loads, stores and tiles and records which pieces of the round
 * before they depend on. After that, members take an item, do its work and report it with finish,
 * while mark_ready releases the items that wait for the first load or the first tile of a piece.
 * Nothing here blocks: progress is kept in atomic counters and flags, and Take::wait tells the
 * caller that work remains but none could be handed out.
 */
#include "solvers/common/numerics/dense_lu/block_rounds.h"

#include <algorithm>

#include "solvers/common/numerics/dense_lu/update_tiles.h"

namespace solver {

namespace {

// Rows of a load (the next block is factorised when the last has ended:
// small chunks leave less to wait for) and of a store.
constexpr std::size_t kLoadRows = 128;
constexpr std::size_t kStoreRows = 256;
// Items of a round, from the first not yet taken, that a member looks
// through for one that may start (order 16,000: about 2,000 a round).
constexpr std::size_t kLookAheadItems = 4096;

// The ranges are half-open, so {0, 128} and {128, 256} do not overlap.
bool overlap(const Share& a, const Share& b) { return a.begin < b.end && b.begin < a.end; }

}  // namespace

BlockRounds::BlockRounds(std::size_t n, std::span<const std::size_t> block_ends, unsigned members)
    : block_ends_(block_ends.begin(), block_ends.end()), rounds_(new Round[block_ends.size()]) {
  // The columns are gathered in a plain vector first, because Piece holds atomics and cannot be
  // moved as a vector grows; the array is made once the number of pieces is known.
  std::vector<Share> piece_columns;
  for (std::size_t r = 0; r < count(); ++r) lay_out_round(r, n, members, piece_columns);
  pieces_.reset(new Piece[piece_columns.size()]);
  loads_done_.reset(new std::atomic<bool>[items_.size()]);
  taken_.reset(new std::atomic<bool>[items_.size()]);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    loads_done_[i].store(false, std::memory_order_relaxed);
    taken_[i].store(false, std::memory_order_relaxed);
  }
  for (std::size_t p = 0; p < piece_columns.size(); ++p) pieces_[p].columns = piece_columns[p];
  for (const RoundItem& item : items_)
    if (item.kind == RoundItem::Kind::tile) ++pieces_[item.piece].tiles;
  // This has to follow the copying of the columns above, since overlapping reads them from the
  // pieces of the round before.
  for (std::size_t r = 1; r < count(); ++r) {
    for (std::size_t p = round(r).pieces_begin; p < round(r).pieces_end; ++p)
      pieces_[p].after = overlapping(r - 1, pieces_[p].columns);
    round(r).load_after = overlapping(r - 1, {block_end(r), next_end(r)});
  }
  for (std::size_t r = 0; r < count(); ++r) {
    round(r).next_load.store(round(r).items_begin, std::memory_order_relaxed);
    // Loads are handed out through next_load, so the search for other items begins behind them.
    round(r).next_item.store(round(r).loads_end, std::memory_order_relaxed);
  }
}

std::size_t BlockRounds::bytes() const {
  // Rounds are laid out in order, so the last one's pieces_end is the number of pieces overall. At
  // least one round is needed.
  const Round& last = round(count() - 1);
  return block_ends_.capacity() * sizeof(std::size_t) + items_.capacity() * sizeof(RoundItem) +
         count() * sizeof(Round) + last.pieces_end * sizeof(Piece) + 2 * items_.size() * sizeof(std::atomic<bool>);
}

Share BlockRounds::overlapping(std::size_t r, const Share& columns) const {
  // Starting both ends at pieces_end gives an empty range when nothing overlaps, and lets min find
  // the first match. A round's pieces lie side by side, so the matches are consecutive.
  Share found{round(r).pieces_end, round(r).pieces_end};
  for (std::size_t q = round(r).pieces_begin; q < round(r).pieces_end; ++q)
    if (overlap(pieces_[q].columns, columns)) {
      found.begin = std::min(found.begin, q);
      found.end = q + 1;
    }
  return found;
}

void BlockRounds::lay_out_round(std::size_t r, std::size_t n, unsigned members, std::vector<Share>& piece_columns) {
  const std::size_t k0 = block_begin(r), k1 = block_end(r), k2 = next_end(r);
  Round& q = round(r);
  q.items_begin = items_.size();
  // With k1 = 100 and n = 400 the loads take rows 100 to 227, 228 to 355 and 356 to 399, and only
  // the one starting at k1 is marked first.
  if (k2 > k1)
    for (std::size_t i = k1; i < n; i += kLoadRows)
      items_.push_back({RoundItem::Kind::load, i == k1, 0, {i, std::min(n, i + kLoadRows)}, {}});
  q.loads_end = items_.size();
  // With loads, each stores its own rows of block r too (the first also
  // the block's own rows).
  if (k2 == k1)
    for (std::size_t i = k0; i < n; i += kStoreRows)
      items_.push_back({RoundItem::Kind::store, false, 0, {i, std::min(n, i + kStoreRows)}, {}});
  q.stores_end = items_.size();
  q.pieces_begin = piece_columns.size();
  // The pieces cover the columns right of the next block without gaps. piece_width must not return
  // zero, or the loop would not end.
  for (std::size_t c = k2; c < n;) {
    const std::size_t end = c + piece_width(n - c, n - k2, members);
    piece_columns.push_back({c, end});
    c = end;
  }
  q.pieces_end = piece_columns.size();
  if (k1 < n) add_tiles(k1, n, q.pieces_begin, q.pieces_end - q.pieces_begin, members, piece_columns);
  q.items_end = items_.size();
}

void BlockRounds::add_tiles(std::size_t r1, std::size_t n, std::size_t first_piece, std::size_t pieces,
                            unsigned members, const std::vector<Share>& piece_columns) {
  const auto add = [&](std::size_t p, std::size_t row, std::size_t rows) {
    items_.push_back({RoundItem::Kind::tile, row == r1, first_piece + p, {row, std::min(n, row + rows)},
                      piece_columns[first_piece + p]});
  };
  // Top tiles go early because the other tiles of their piece wait for them. With 8 members and 10
  // pieces, those of pieces 0 to 3 lead; after that, the top tile of piece p + 4 comes just before
  // the lower tiles of piece p.
  const std::size_t ahead = std::min<std::size_t>(pieces, std::max(1u, members / 2));
  for (std::size_t p = 0; p < ahead; ++p) add(p, r1, kTileRows);
  // Counts the tiles below the top ones; the last of them, one per member, are cut into strips so
  // that the end of the round divides more finely. With 3 pieces, 5 rows of tiles and 4 members
  // there are 12, and those from number 8 on are cut. The min keeps the subtraction from wrapping
  // below zero.
  const std::size_t later = pieces * ((n - r1 + kTileRows - 1) / kTileRows - 1);
  const std::size_t split_from = later - std::min(later, std::size_t{members});
  std::size_t placed = 0;
  for (std::size_t p = 0; p < pieces; ++p) {
    if (p + ahead < pieces) add(p + ahead, r1, kTileRows);
    for (std::size_t row = r1 + kTileRows; row < n; row += kTileRows, ++placed) {
      if (placed < split_from) {
        add(p, row, kTileRows);
        continue;
      }
      for (std::size_t s = row; s < std::min(n, row + kTileRows); s += kSplitRows) add(p, s, kSplitRows);
    }
  }
}

// The acquire pairs with the release in finish, so whoever sees the full count also sees what
// those tiles wrote. An empty range counts as done.
bool BlockRounds::pieces_done(const Share& pieces) const {
  for (std::size_t p = pieces.begin; p < pieces.end; ++p)
    if (pieces_[p].done.load(std::memory_order_acquire) != pieces_[p].tiles) return false;
  return true;
}

bool BlockRounds::loads_may_start(std::size_t r) const {
  return r == 0 || (stored(r - 1) && pieces_done(round(r).load_after));
}

BlockRounds::Take BlockRounds::take(std::size_t r, const RoundItem** item, bool loads_only) {
  Round& q = round(r);
  const bool loads_left = q.next_load.load(std::memory_order_relaxed) < q.loads_end;
  if (loads_left && loads_may_start(r)) {
    // Members racing here can push the counter past loads_end. The check below drops such numbers,
    // and other readers compare with less-than, so the excess does no harm.
    const std::size_t i = q.next_load.fetch_add(1, std::memory_order_relaxed);
    if (i < q.loads_end) {
      *item = &items_[i];
      return Take::item;
    }
  }
  // No tile before every load is taken: the tiles wait for the loads (they
  // store the block), and a member waiting on a tile takes nothing else.
  if (loads_only || q.next_load.load(std::memory_order_relaxed) < q.loads_end)
    return loads_left ? Take::wait : Take::none;
  // The first item that may start, among the next few not yet taken.
  std::size_t open = q.next_item.load(std::memory_order_acquire);
  // Moves the shared start over items already taken. A failed exchange puts the current value in
  // open and the loop tests again. If items 20 and 22 are taken but 21 is not, the start stays at
  // 21.
  while (open < q.items_end && taken_[open].load(std::memory_order_acquire)) {
    if (q.next_item.compare_exchange_weak(open, open + 1, std::memory_order_acq_rel)) ++open;
  }
  if (open >= q.items_end) return Take::none;
  const std::size_t last = std::min(q.items_end, open + kLookAheadItems);
  for (std::size_t i = open; i < last; ++i) {
    if (taken_[i].load(std::memory_order_relaxed) || !startable(r, items_[i])) continue;
    bool expected = false;
    // Several members may find the same item startable; the exchange lets one have it, and the
    // others look further.
    if (taken_[i].compare_exchange_strong(expected, true, std::memory_order_acq_rel)) {
      *item = &items_[i];
      return Take::item;
    }
  }
  return Take::wait;
}

// take asks this only about stores and tiles, as its search begins behind the loads.
bool BlockRounds::startable(std::size_t r, const RoundItem& item) const {
  switch (item.kind) {
    case RoundItem::Kind::load:
      if (item.first) return loads_may_start(r);
      return round(r).load_ready.load(std::memory_order_acquire);
    case RoundItem::Kind::store:
      return true;
    case RoundItem::Kind::tile:
      break;
  }
  const Piece& piece = pieces_[item.piece];
  if (!rows_stored(r, item.rows, item.first)) return false;
  if (!item.first) return piece.ready.load(std::memory_order_acquire);
  // The top tile of a piece waits for the overlapping pieces of the round before; the lower tiles
  // need only the ready flag that follows it.
  return pieces_done(piece.after);
}

bool BlockRounds::rows_stored(std::size_t r, const Share& rows, bool first) const {
  const Round& q = round(r);
  if (q.loads_end == q.items_begin) return stored(r);
  const std::size_t k1 = block_end(r);
  // Finds the loads that cover these rows. With k1 = 100, rows 300 to 399 need loads 1 and 2. The
  // end is exclusive, hence the - 1, and the range must not be empty.
  const std::size_t from = first ? 0 : (rows.begin - k1) / kLoadRows, to = (rows.end - 1 - k1) / kLoadRows;
  for (std::size_t i = q.items_begin + from; i <= q.items_begin + to; ++i)
    if (!loads_done_[i].load(std::memory_order_acquire)) return false;
  return true;
}

// Call it only when the first item has finished what the others rely on. Anything but a load is
// treated as a tile here, so a store must not be passed.
void BlockRounds::mark_ready(std::size_t r, const RoundItem& item) {
  if (item.kind == RoundItem::Kind::load)
    round(r).load_ready.store(true, std::memory_order_release);
  else
    pieces_[item.piece].ready.store(true, std::memory_order_release);
}

void BlockRounds::finish(std::size_t r, const RoundItem& item) {
  if (item.kind == RoundItem::Kind::load) {
    // The index comes from the item's address, so item must be the element of items_ that take
    // gave out, not a copy.
    loads_done_[static_cast<std::size_t>(&item - items_.data())].store(true, std::memory_order_release);
    round(r).loads_done.fetch_add(1, std::memory_order_acq_rel);
  }
  if (item.kind == RoundItem::Kind::store) round(r).stores_done.fetch_add(1, std::memory_order_acq_rel);
  if (item.kind == RoundItem::Kind::tile) pieces_[item.piece].done.fetch_add(1, std::memory_order_acq_rel);
  // Counted last, so once ended sees the full count, the counters above are up to date too. Each
  // item must be finished exactly once.
  round(r).done.fetch_add(1, std::memory_order_acq_rel);
}

bool BlockRounds::loaded(std::size_t r) const {
  const Round& q = round(r);
  return q.loads_done.load(std::memory_order_acquire) == q.loads_end - q.items_begin;
}

bool BlockRounds::stored(std::size_t r) const {
  const Round& q = round(r);
  // A round has either loads or stores, and the missing kind compares 0 with 0, so this one test
  // serves both.
  return q.stores_done.load(std::memory_order_acquire) == q.stores_end - q.loads_end && loaded(r);
}

bool BlockRounds::ended(std::size_t r) const {
  const Round& q = round(r);
  return q.done.load(std::memory_order_acquire) == q.items_end - q.items_begin;
}

std::vector<BlockRounds::PieceColumns> BlockRounds::pieces(std::size_t r) const {
  std::vector<PieceColumns> out;
  for (std::size_t p = round(r).pieces_begin; p < round(r).pieces_end; ++p)
    out.push_back({pieces_[p].columns, relative(r, pieces_[p].after)});
  return out;
}

Share BlockRounds::pieces_before_loads(std::size_t r) const { return relative(r, round(r).load_after); }

// Turns global piece numbers into positions within the round before, matching the vector that
// pieces(r - 1) returns. If that round starts at piece 12, {14, 16} becomes {2, 4}.
Share BlockRounds::relative(std::size_t r, const Share& pieces) const {
  if (r == 0 || pieces.empty()) return {};
  const std::size_t before = round(r - 1).pieces_begin;
  return {pieces.begin - before, pieces.end - before};
}

}  // namespace solver
