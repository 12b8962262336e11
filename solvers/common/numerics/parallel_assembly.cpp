/*
 * Assembles a zone's rows of the system matrix, its elements shared out in chunks among threads.
 * Each element's normal-derivative and single-layer rows are combined into a boundary row, and
 * elements in the offshore or depth-line range write a potential row as well. The potential rows
 * are numbered before the loop starts, so each element's place is fixed whichever thread reaches
 * it.
 */
#include "solvers/common/numerics/parallel_assembly.h"

#include <algorithm>
#include <vector>

#include "solvers/common/numerics/blas_threads.h"
#include "solvers/common/numerics/green_rows.h"
#include "solvers/common/numerics/parallel_loop.h"

namespace solver {

namespace {

// Below this many rows per thread a zone is assembled on one thread.
constexpr std::size_t kRowsPerThread = 128;

}  // namespace

// `i` counts from one, `potential_index` from zero; the latter is not used for an element outside
// both ranges.
void write_element_rows(const Zone& z, float f, std::size_t i, std::size_t potential_index,
                        const cfloat* h, const cfloat* g, const ZoneRows& at) {
  const std::size_t na = z.elements.size();
  const bool offshore = in_range(z.offshore, i);
  const bool depth_line = in_range(z.depth_line, i);
  const float a = (offshore || depth_line) ? f : 1.0f;
  const float ka = z.wave_number * z.elements[i - 1].absorption;
  cfloat* bc_row = at.matrix + (at.bc_row + i - 1) * at.ld + at.column;
  for (std::size_t j = 0; j < na; ++j) {
    // This is h + i ka g; without absorption it is h alone.
    const cfloat t{h[j].real() - ka * g[j].imag(), h[j].imag() + ka * g[j].real()};
    bc_row[j] = {a * t.real(), a * t.imag()};
  }
  if (!offshore && !depth_line) return;
  cfloat* pot_row = at.matrix + (at.potential_row + potential_index) * at.ld + at.column;
  // An element in both ranges takes the offshore sign.
  for (std::size_t j = 0; j < na; ++j)
    pot_row[j] = offshore ? cfloat{-g[j].real(), -g[j].imag()} : g[j];
}

bool assemble_zone_parallel(const Zone& z, float f, const ZoneRows& at, ProgressSink& progress,
                            const SolverOptions& options) {
  const std::size_t na = z.elements.size();
  if (na == 0) return true;
  ElementWork work;
  copy_element_work(z, work);
  std::vector<std::size_t> potential_index(na);
  std::size_t q = 0;
  // With elements 2 and 4 of five in the ranges, the indices are 0, 0, 1, 1, 2.
  for (std::size_t i = 1; i <= na; ++i) {
    potential_index[i - 1] = q;
    if (in_range(z.offshore, i) || in_range(z.depth_line, i)) ++q;
  }
  const unsigned threads = thread_count(options, na, kRowsPerThread);
  if (threads > 1) release_blas_threads();
  // 1,000 rows on 4 threads give 31, cut to 16.
  const std::size_t chunk = threads == 1 ? 1 : std::clamp<std::size_t>(na / (8 * threads), 1, 16);
  return parallel_chunks(
      na, chunk, threads,
      [&](std::size_t begin, std::size_t end) {
        // Local to the chunk, so threads never share them.
        std::vector<cfloat> h(na), g(na);
        for (std::size_t r = begin; r < end; ++r) {
          green_normal_row(work, z.wave_number, r, h);
          GREENROW(z.elements[r].xm, z.elements[r].ym, z, r + 1, g);
          write_element_rows(z, f, r + 1, potential_index[r], h.data(), g.data(), at);
        }
      },
      [&](std::size_t done) {
        return progress.report(Stage::assembly, static_cast<int>(100 * done / na));
      });
}

}  // namespace solver
