/*
 * Packs the single-layer rows of the evaluation points end to end into the strictly lower triangle
 * of a matrix, and later sums them with source strengths from there. lay_out must come first, as
 * it fixes where each row starts; form then fills the rows in parallel and marks them, and holds
 * must be true before add_source_field reads one. Writing and reading share one walk over the
 * pieces, so both split a row at the same entries.
 */
#include "solvers/common/numerics/boundary_elements/spent_factor_rows.h"

#include <algorithm>

#include "solvers/common/numerics/boundary_elements/green_rows.h"
#include "solvers/common/numerics/threading/parallel_loop.h"
#include "solvers/common/numerics/boundary_elements/source_field.h"

namespace solver {

namespace {

// Entries of a cache line, kept clear before the diagonal.
constexpr std::size_t kLineEntries = 64 / sizeof(cfloat);

// Points a thread takes at a time: a stop waits for at most this many rows.
constexpr std::size_t kPointsPerChunk = 4;

}  // namespace

// With 8 entries to a line, row 8 has no room and row 9 has one entry, in column 0.
std::size_t SpentFactorRows::room(std::size_t i) { return i > kLineEntries ? i - kLineEntries : 0; }

template <typename Piece>
void SpentFactorRows::for_each_piece(const Slot& slot, std::size_t count, Piece piece) const {
  // Five entries from row 10, column 0 come as two pieces: 2 entries in row 10, then 3 in row 11.
  std::size_t row = slot.row, column = slot.column, done = 0;
  while (done < count) {
    const std::size_t part = std::min(count - done, room(row) - column);
    piece(&spent_(row, column), done, part);
    done += part;
    ++row;
    column = 0;
  }
}

void SpentFactorRows::lay_out(const ZoneModel& model, const MatrixView& spent) {
  clear();
  spent_ = spent;
  zones_.resize(model.zones.size());
  // The next free entry: row `row`, column `column` of its room.
  std::size_t row = 0, column = 0;
  std::size_t left = 0;  // entries from there to the end of the triangle
  for (std::size_t i = 0; i < spent.n; ++i) left += room(i);
  while (row < spent.n && room(row) == 0) ++row;
  for (std::size_t g = 0; g < model.zones.size(); ++g) {
    const Zone& z = model.zones[g];
    const std::size_t na = z.elements.size();
    const std::size_t points = std::min(z.eval_x.size(), z.eval_y.size());
    if (na == 0) continue;
    // Points are laid out from 0 without gaps, so a point's number is also its index in zones_[g].
    // When a row no longer fits, the rest of this zone is left out, but a later zone with fewer
    // elements may still fit.
    for (std::size_t p = 0; p < points && na <= left; ++p) {
      zones_[g].push_back({row, column, z.eval_x[p], z.eval_y[p], false});
      points_.push_back({g, p});
      left -= na;
      for (std::size_t rest = na; rest > 0;) {
        const std::size_t part = std::min(rest, room(row) - column);
        rest -= part;
        column += part;
        if (column == room(row)) {
          ++row;
          column = 0;
        }
      }
    }
  }
}

void SpentFactorRows::form(const ZoneModel& model, const std::atomic<bool>& stop,
                           const SolverOptions& options) noexcept {
  if (points_.empty()) return;
  try {
    std::vector<ElementWork> work(model.zones.size());
    std::size_t longest = 0;
    for (std::size_t g = 0; g < model.zones.size(); ++g) {
      if (zones_[g].empty()) continue;
      copy_element_work(model.zones[g], work[g]);
      longest = std::max(longest, model.zones[g].elements.size());
    }
    const unsigned threads = thread_count(options, points_.size(), kPointsPerChunk);
    parallel_chunks(
        points_.size(), kPointsPerChunk, threads,
        [&](std::size_t begin, std::size_t end) {
          if (stop.load(std::memory_order_relaxed)) return;
          std::vector<cfloat> row(longest);
          for (std::size_t i = begin; i < end; ++i) {
            const Point& at = points_[i];
            const Zone& z = model.zones[at.zone];
            Slot& slot = zones_[at.zone][at.point];
            // The row is formed in one stretch in the thread's own buffer, because its place in
            // the matrix may be broken across several matrix rows.
            const std::span<cfloat> whole(row.data(), z.elements.size());
            point_green_row(z, work[at.zone], slot.x, slot.y, whole);
            for_each_piece(slot, whole.size(), [&](cfloat* to, std::size_t from, std::size_t count) {
              std::copy_n(whole.data() + from, count, to);
            });
            // Set only after the whole row is copied. It is a plain bool, so other threads may
            // read it only once form has returned.
            slot.formed = true;
          }
        },
        [&](std::size_t) { return !stop.load(std::memory_order_relaxed); });
  } catch (...) {
    // What is not formed is formed by the evaluation.
  }
}

bool SpentFactorRows::holds(std::size_t zone, std::size_t point, float x, float y) const {
  if (zone >= zones_.size() || point >= zones_[zone].size()) return false;
  const Slot& slot = zones_[zone][point];
  return slot.formed && slot.x == x && slot.y == y;
}

cfloat SpentFactorRows::add_source_field(std::size_t zone, std::size_t point, cfloat phi,
                                         std::span<const cfloat> sigma) const {
  // The length of sigma sets how much is read, so it must equal the zone's element count at
  // layout. Carrying phi from piece to piece keeps the order of the additions, and with it the
  // rounding.
  for_each_piece(zones_[zone][point], sigma.size(), [&](const cfloat* row, std::size_t from, std::size_t count) {
    phi = solver::add_source_field(phi, std::span<const cfloat>(row, count), sigma.subspan(from, count));
  });
  return phi;
}

void SpentFactorRows::clear() {
  spent_ = {};
  zones_.clear();
  points_.clear();
}

}  // namespace solver
