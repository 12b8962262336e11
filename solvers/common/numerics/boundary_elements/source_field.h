#pragma once

// The two parts of the wave potential at a point of a zone once the
// source strengths are known: the incident wave, and the field of the
// zone's sources through the point's single-layer row.

#include <cstddef>
#include <span>

#include "solvers/common/numerics/boundary_elements/green_rows.h"
#include "solvers/common/numerics/boundary_elements/zone_model.h"

namespace solver {

// The incident wave at (x, y) in zone g (0-based): zone 1 only, else 0.
cfloat incident_potential(const ZoneModel& model, const WaveComponent& component,
                          std::size_t zone, float x, float y);

// phi plus the sum of row[j] sigma[j], taken in element order.
cfloat add_source_field(cfloat phi, std::span<const cfloat> row, std::span<const cfloat> sigma);

}  // namespace solver
