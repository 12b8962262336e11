/*
 * Works out which entries of the system matrix the assembly writes, and zeroes the rest.
 * for_each_zone_rows walks the zones in order and carries the start rows and column from one to
 * the next. assembled_spans runs that walk without a matrix and turns the positions into column
 * spans per row. clear_unassembled then fills the gaps between those spans, on several threads if
 * there is enough to clear.
 */
#include "solvers/common/numerics/boundary_elements/assembled_entries.h"

#include <algorithm>

#include "solvers/common/numerics/threading/parallel_loop.h"

namespace solver {

namespace {

// Rows each thread clears at least, and per chunk.
constexpr std::size_t kClearRows = 64;

// Entries each thread clears at least: fewer are cleared on the calling
// thread (waking idle threads takes longer).
constexpr std::size_t kClearEntries = std::size_t{1} << 19;

// The entries of a row of `order` outside `spans` (sorted by their starts).
std::size_t unassembled_in_row(std::size_t order, const std::vector<ColumnSpan>& spans) {
  // `from` is the first column past the spans so far, so overlaps count once. Order 10 with [2, 5)
  // and [4, 8) leaves 2 + 0 + 2 = 4.
  std::size_t from = 0, left = 0;
  for (const ColumnSpan& s : spans) {
    if (s.begin > from) left += s.begin - from;
    from = std::max(from, s.end);
  }
  return left + (from < order ? order - from : 0);
}

}  // namespace

bool for_each_zone_rows(const ZoneModel& model, std::complex<float>* matrix, std::size_t order, std::size_t bc_rows,
                        const std::function<bool(std::size_t, const ZoneRows&)>& each) {
  ZoneRows at{matrix, order, 0, bc_rows, 0};
  for (std::size_t g = 0; g < model.zones.size(); ++g) {
    const Zone& z = model.zones[g];
    if (g > 0) {
      // The previous zone's depth-line elements are this zone's offshore
      // ones: their rows are the same.
      const std::size_t back = range_count(model.zones[g - 1].depth_line);
      // With 10 elements in the first zone, 3 of them on the depth line, the second zone starts at
      // condition row 7 and potential row bc_rows. The column does not step back: the two zones
      // share rows, not columns.
      at.bc_row -= back;
      at.potential_row -= back;
    }
    if (!each(g, at)) return false;
    at.bc_row += z.elements.size();
    at.potential_row += range_count(z.offshore) + range_count(z.depth_line);
    at.column += z.elements.size();
  }
  return true;
}

std::vector<std::vector<ColumnSpan>> assembled_spans(const ZoneModel& model, std::size_t order, std::size_t bc_rows) {
  std::vector<std::vector<ColumnSpan>> spans(order);
  auto add = [&](std::size_t row, ColumnSpan columns) {
    // A start column beyond the order gives an empty span after the clamp below, and is dropped
    // here.
    if (row < order && columns.begin < columns.end) spans[row].push_back(columns);
  };
  for_each_zone_rows(model, nullptr, order, bc_rows, [&](std::size_t g, const ZoneRows& at) {
    const Zone& z = model.zones[g];
    const std::size_t na = z.elements.size();
    const ColumnSpan columns{at.column, std::min(order, at.column + na)};
    std::size_t potential = 0;
    for (std::size_t i = 1; i <= na; ++i) {
      add(at.bc_row + i - 1, columns);
      if (in_range(z.offshore, i) || in_range(z.depth_line, i)) add(at.potential_row + potential++, columns);
    }
    return true;
  });
  // Both sweeps over the spans go left to right and need ascending starts.
  for (std::vector<ColumnSpan>& row : spans)
    std::sort(row.begin(), row.end(), [](const ColumnSpan& a, const ColumnSpan& b) { return a.begin < b.begin; });
  return spans;
}

void clear_unassembled(std::complex<float>* a, std::size_t order, const std::vector<std::vector<ColumnSpan>>& spans,
                       const SolverOptions& options) {
  auto clear_rows = [&](std::size_t begin, std::size_t end) {
    for (std::size_t r = begin; r < end; ++r) {
      std::complex<float>* row = a + r * order;
      std::size_t from = 0;
      for (const ColumnSpan& s : spans[r]) {
        if (s.begin > from) std::fill(row + from, row + s.begin, std::complex<float>{});
        from = std::max(from, s.end);
      }
      if (from < order) std::fill(row + from, row + order, std::complex<float>{});
    }
  };
  std::size_t entries = 0;
  for (const std::vector<ColumnSpan>& row : spans) entries += unassembled_in_row(order, row);
  // The smaller count holds, so many rows with few gaps do not wake threads for little work.
  const unsigned threads =
      std::min(thread_count(options, order, kClearRows), thread_count(options, entries, kClearEntries));
  if (threads == 1) {
    clear_rows(0, order);
    return;
  }
  parallel_chunks(order, kClearRows, threads, clear_rows, [](std::size_t) { return true; });
}

}  // namespace solver
