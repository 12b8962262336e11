/*
 * Sums energy-weighted squares of each component per point, then turns them in place into Kd and
 * the period ratio.
 */
#include "solvers/irregular/wave_accumulators.h"

#include <cmath>

namespace solver {

// Each frequency's direction ratios sum to 1, so K = 1 throughout 5 frequencies gives s1 = 5 and
// Kd = 1.
float diffraction_coefficient(float s1, int frequencies) {
  return std::sqrt(s1 / static_cast<float>(frequencies));
}

float period_ratio(float s1, float s2, float significant_period) {
  // The negated test also catches NaN.
  if (!(s1 > 0.0f)) return 0.0f;
  return std::sqrt(s2 / s1) / 0.9f / significant_period;
}

WaveAccumulators::WaveAccumulators(const ZoneModel& model) {
  for (const Zone& zone : model.zones) {
    s1_.emplace_back(zone.eval_x.size(), 0.0f);
    s2_.emplace_back(zone.eval_x.size(), 0.0f);
  }
}

void WaveAccumulators::add(std::size_t g, std::size_t p, float k, float energy, float period) {
  const float weighted = k * k * energy;
  s1_[g][p] += weighted;
  s2_[g][p] += period * period * weighted;
}

void WaveAccumulators::finish(int frequencies, float significant_period) {
  for (std::size_t g = 0; g < s1_.size(); ++g) {
    for (std::size_t p = 0; p < s1_[g].size(); ++p) {
      // Both sums are read first, because the period ratio needs s1 after its slot is overwritten.
      const float s1 = s1_[g][p];
      const float s2 = s2_[g][p];
      s1_[g][p] = diffraction_coefficient(s1, frequencies);
      s2_[g][p] = period_ratio(s1, s2, significant_period);
    }
  }
}

}  // namespace solver
