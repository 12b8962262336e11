/*
 * Supplies the incident wave, which is zero outside zones[0], and adds the products of a row and
 * the source strengths to a running potential.
 */
#include "solvers/common/numerics/boundary_elements/source_field.h"

#include <cmath>

namespace solver {

cfloat incident_potential(const ZoneModel& model, const WaveComponent& component,
                          std::size_t zone, float x, float y) {
  if (zone != 0) return {0.0f, 0.0f};
  return INCIDENTWAVE(x, y, std::cos(component.direction), std::sin(component.direction),
                      model.zones[zone].wave_number);
}

cfloat add_source_field(cfloat phi, std::span<const cfloat> row, std::span<const cfloat> sigma) {
  // The length comes from row alone, so sigma must have at least as many entries.
  for (std::size_t j = 0; j < row.size(); ++j) {
    const cfloat a = row[j];
    const cfloat b = sigma[j];
    const cfloat t{a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
    phi = {phi.real() + t.real(), phi.imag() + t.imag()};
  }
  return phi;
}

}  // namespace solver
