/*
 * Turns node coordinates into straight elements appended to a zone, and records the 1-based
 * element numbers that each boundary run covers. Both builders read the element count before
 * appending, because the run's range starts from it.
 */
#include "solvers/common/numerics/boundary_elements/elements.h"

#include <cmath>

namespace solver {

namespace {

void set_run(Zone& zone, std::size_t run, std::size_t first, std::size_t last) {
  // Run 0 records nothing; without this exit, run - 1 would wrap.
  if (run == 0) return;
  // Runs may come in any order: gaps hold default ranges until set, and a repeated number
  // overwrites its range.
  if (zone.runs.size() < run) zone.runs.resize(run);
  zone.runs[run - 1] = ElementRange{first, last};
}

}  // namespace

Element element_between(float xa, float ya, float xb, float yb, float scale) {
  Element e;
  e.xm = (xa + xb) / (2.0f * scale);
  e.ym = (ya + yb) / (2.0f * scale);
  const float dx = (xb - xa) / scale;
  const float dy = (yb - ya) / scale;
  e.ds = std::sqrt(dx * dx + dy * dy);
  e.tx = dx / e.ds;
  e.ty = dy / e.ds;
  return e;
}

void CLOSEDELEMENTS(std::span<const std::size_t> node_counts, std::size_t run_offset,
                    float scale, std::span<const float> x, std::span<const float> y,
                    Zone& zone, std::size_t zone_number) {
  if (zone_number == 1) zone.elements.clear();
  const std::size_t c0 = zone.elements.size();
  std::size_t b = 0;
  for (std::size_t r = 0; r < node_counts.size(); ++r) {
    const std::size_t n = node_counts[r];
    // With c0 = 10 and node_counts {4, 3}, the ranges are 11 to 14 and 15 to 17.
    set_run(zone, run_offset + r + 1, c0 + b + 1, c0 + b + n);
    for (std::size_t e = 0; e < n; ++e) {
      const std::size_t from = b + e;
      const std::size_t to = (e + 1 < n) ? from + 1 : b;
      zone.elements.push_back(element_between(x[from], y[from], x[to], y[to], scale));
    }
    b += n;
  }
}

void OPENELEMENTS(std::span<const float> x, std::span<const float> y, float scale,
                  std::size_t run_index, Zone& zone) {
  const std::size_t first = zone.elements.size() + 1;
  // Starting at 1 lets an empty x add nothing, where a bound of x.size() - 1 would wrap.
  for (std::size_t k = 1; k < x.size(); ++k)
    zone.elements.push_back(element_between(x[k - 1], y[k - 1], x[k], y[k], scale));
  set_run(zone, run_index, first, zone.elements.size());
}

}  // namespace solver
