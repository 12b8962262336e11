#pragma once

// Element builders: node lists of islands, land runs and depth lines become
// the straight elements of a zone.

#include <cstddef>
#include <span>

#include "solvers/common/numerics/boundary_elements/zone_model.h"

namespace solver {

// Turns closed rings into elements of `zone` (zone_number is 1-based). The
// nodes of all rings lie one after another in x, y; ring r (1-based) has
// node_counts[r - 1] nodes and gives that many elements, the last one joining
// its last node back to its first. Records each ring as boundary run
// run_offset + r. In zone 1 the elements are stored from number 1 on, in any
// other zone after the elements the zone already has. Coordinates are divided
// by `scale`.
void CLOSEDELEMENTS(std::span<const std::size_t> node_counts, std::size_t run_offset,
                    float scale, std::span<const float> x, std::span<const float> y,
                    Zone& zone, std::size_t zone_number);

// Turns one open polyline of x.size() nodes into x.size() - 1 elements appended
// to `zone`, recorded as boundary run `run_index` (a polyline of one node gives
// an empty run, last = first - 1).
void OPENELEMENTS(std::span<const float> x, std::span<const float> y, float scale,
                  std::size_t run_index, Zone& zone);

// The element from node a to node b, coordinates divided by `scale`.
// R and the absorption coefficient are left 0.
Element element_between(float xa, float ya, float xb, float yb, float scale);

}  // namespace solver
