#include "solvers/common/numerics/boundary_elements/parallel_assembly.h"

#include <algorithm>
#include <vector>

#include "solvers/common/numerics/threading/blas_threads.h"
#include "solvers/common/numerics/boundary_elements/green_rows.h"
#include "solvers/common/numerics/threading/parallel_loop.h"

namespace solver {

namespace {

// Elements per side of a tile: the entries of a tile pair (four blocks of
// h and g) stay in the core's cache.
constexpr std::size_t kTile = 64;

// Below this many rows per thread a zone is assembled on one thread.
constexpr std::size_t kRowsPerThread = 128;

// The tile pairs (I, J), I <= J, of a zone of `tiles` tiles per side, in
// row order of the upper triangle.
struct TilePair {
  std::size_t row_tile, column_tile;
};

std::vector<TilePair> tile_pairs(std::size_t tiles) {
  std::vector<TilePair> pairs;
  pairs.reserve(tiles * (tiles + 1) / 2);
  for (std::size_t i = 0; i < tiles; ++i)
    for (std::size_t j = i; j < tiles; ++j) pairs.push_back({i, j});
  return pairs;
}

// write_element_rows with the entries of column j as h(j) and g(j).
template <typename H, typename G>
void write_rows(const Zone& z, float f, std::size_t i, std::size_t potential_index, H h, G g, const ZoneRows& at,
                ZoneColumns columns) {
  const bool offshore = in_range(z.offshore, i);
  const bool depth_line = in_range(z.depth_line, i);
  const float a = (offshore || depth_line) ? f : 1.0f;
  const float ka = z.wave_number * z.elements[i - 1].absorption;
  const std::size_t column = at.column + columns.first;
  cfloat* bc_row = at.matrix + (at.bc_row + i - 1) * at.ld + column;
  for (std::size_t j = 0; j < columns.count; ++j) {
    const cfloat t{h(j).real() - ka * g(j).imag(), h(j).imag() + ka * g(j).real()};
    bc_row[j] = {a * t.real(), a * t.imag()};
  }
  if (at.scales != nullptr) at.scales->take(at.bc_row + i - 1, bc_row, columns.count);
  if (!offshore && !depth_line) return;
  cfloat* pot_row = at.matrix + (at.potential_row + potential_index) * at.ld + column;
  for (std::size_t j = 0; j < columns.count; ++j)
    pot_row[j] = offshore ? cfloat{-g(j).real(), -g(j).imag()} : g(j);
  if (at.scales != nullptr) at.scales->take(at.potential_row + potential_index, pot_row, columns.count);
}

// The h and g entries of the rows of one tile, row-major by tile row.
struct TileEntries {
  std::vector<cfloat> h, g;
  std::size_t columns = 0;
  explicit TileEntries(std::size_t size) : h(size * size), g(size * size) {}
  void put(std::size_t row, std::size_t column, const PairEntries& e) {
    h[row * columns + column] = e.normal;
    g[row * columns + column] = e.green;
  }
};

class TileAssembler {
 public:
  TileAssembler(const Zone& z, const ElementWork& work, float f, const ZoneRows& at,
                const std::vector<std::size_t>& potential_index)
      : z_(z), work_(work), f_(f), at_(at), potential_index_(potential_index),
        upper_(kTile), lower_(kTile) {}

  // Forms and writes the entries of rows I x columns J and of rows J x columns I.
  void run(const TilePair& tile) {
    const ZoneColumns rows = span(tile.row_tile);
    const ZoneColumns columns = span(tile.column_tile);
    upper_.columns = columns.count;
    lower_.columns = rows.count;
    const bool diagonal = tile.row_tile == tile.column_tile;
    PairEntries ij[kTile], ji[kTile];
    for (std::size_t a = 0; a < rows.count; ++a) {
      const std::size_t i = rows.first + a;
      if (diagonal) upper_.put(a, a, element_self_entries(z_, i));
      const std::size_t b0 = diagonal ? a + 1 : 0;
      element_pair_row(z_, work_, i, columns.first + b0, columns.count - b0, ij, ji);
      if (diagonal) {
        for (std::size_t b = b0; b < columns.count; ++b) {
          upper_.put(a, b, ij[b - b0]);
          upper_.put(b, a, ji[b - b0]);
        }
        continue;
      }
      // Row i of the tile is whole: into the matrix straight away.
      write_rows(
          z_, f_, i + 1, potential_index_[i], [&ij](std::size_t b) { return ij[b].normal; },
          [&ij](std::size_t b) { return ij[b].green; }, at_, columns);
      for (std::size_t b = 0; b < columns.count; ++b) lower_.put(b, a, ji[b]);
    }
    if (diagonal) {
      write(rows, columns, upper_);
    } else {
      write(columns, rows, lower_);
    }
  }

 private:
  ZoneColumns span(std::size_t tile) const {
    const std::size_t first = tile * kTile;
    return {first, std::min(kTile, z_.elements.size() - first)};
  }

  void write(ZoneColumns rows, ZoneColumns columns, const TileEntries& e) const {
    for (std::size_t a = 0; a < rows.count; ++a) {
      const std::size_t i = rows.first + a;
      write_element_rows(z_, f_, i + 1, potential_index_[i], e.h.data() + a * e.columns,
                         e.g.data() + a * e.columns, at_, columns);
    }
  }

  const Zone& z_;
  const ElementWork& work_;
  const float f_;
  const ZoneRows& at_;
  const std::vector<std::size_t>& potential_index_;
  TileEntries upper_, lower_;
};

}  // namespace

double assembly_tile_bytes() {
  // Two tiles (rows I x columns J and J x I) of h and g each.
  return 4.0 * kTile * kTile * sizeof(cfloat);
}

void write_element_rows(const Zone& z, float f, std::size_t i, std::size_t potential_index,
                        const cfloat* h, const cfloat* g, const ZoneRows& at,
                        ZoneColumns columns) {
  write_rows(
      z, f, i, potential_index, [h](std::size_t j) { return h[j]; }, [g](std::size_t j) { return g[j]; }, at,
      columns);
}

bool assemble_zone_by_rows(const Zone& z, float f, const ZoneRows& at, ProgressSink& progress,
                           ElementWork& work, std::span<cfloat> h, std::span<cfloat> g) {
  const std::size_t na = z.elements.size();
  copy_element_work(z, work);
  std::size_t q = 0;
  for (std::size_t i = 1; i <= na; ++i) {
    if (!progress.report(Stage::assembly, static_cast<int>(100 * i / na))) return false;
    green_normal_row(work, z.wave_number, i - 1, h.first(na));
    GREENROW(z.elements[i - 1].xm, z.elements[i - 1].ym, z, i, g.first(na));
    write_element_rows(z, f, i, q, h.data(), g.data(), at, {0, na});
    if (in_range(z.offshore, i) || in_range(z.depth_line, i)) ++q;
  }
  return true;
}

bool assemble_zone_parallel(const Zone& z, float f, const ZoneRows& at, ProgressSink& progress,
                            const SolverOptions& options) {
  const std::size_t na = z.elements.size();
  if (na == 0) return true;
  if (na < 2 * kRowsPerThread) {
    ElementWork work;
    std::vector<cfloat> h(na), g(na);
    return assemble_zone_by_rows(z, f, at, progress, work, h, g);
  }
  ElementWork work;
  copy_element_work(z, work);
  std::vector<std::size_t> potential_index(na);
  std::size_t q = 0;
  for (std::size_t i = 1; i <= na; ++i) {
    potential_index[i - 1] = q;
    if (in_range(z.offshore, i) || in_range(z.depth_line, i)) ++q;
  }
  const std::vector<TilePair> pairs = tile_pairs((na + kTile - 1) / kTile);
  const unsigned threads = thread_count(options, na, kRowsPerThread);
  if (threads > 1) release_blas_threads();
  const std::size_t chunk =
      threads == 1 ? 1 : std::clamp<std::size_t>(pairs.size() / (8 * threads), 1, 16);
  return parallel_chunks(
      pairs.size(), chunk, threads,
      [&](std::size_t begin, std::size_t end) {
        TileAssembler tiles(z, work, f, at, potential_index);
        for (std::size_t t = begin; t < end; ++t) tiles.run(pairs[t]);
      },
      [&](std::size_t done) {
        return progress.report(Stage::assembly, static_cast<int>(100 * done / pairs.size()));
      });
}

}  // namespace solver
