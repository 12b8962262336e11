#pragma once

// The two accumulators of every evaluation point over all wave components:
// S1 = sum of K^2 E and S2 = sum of T^2 K^2 E. When the components are done
// they are turned, in place, into the diffraction coefficient Kd and the
// period ratio of each point.

#include <cstddef>
#include <vector>

#include "solvers/common/numerics/boundary_elements/zone_model.h"

namespace solver {

// Kd = sqrt(S1 / number of frequencies).
float diffraction_coefficient(float s1, int frequencies);

// sqrt(S2 / S1) / 0.9 / T1/3; 0 where no energy arrived (S1 = 0).
float period_ratio(float s1, float s2, float significant_period);

class WaveAccumulators {
 public:
  // One pair of accumulators, at 0, per evaluation point of every zone.
  explicit WaveAccumulators(const ZoneModel& model);

  // Adds a component of amplitude ratio `k`, energy ratio `energy` and
  // period `period` at point p of zone g (both 0-based).
  void add(std::size_t g, std::size_t p, float k, float energy, float period);

  // Replaces the sums by Kd and the period ratio.
  void finish(int frequencies, float significant_period);

  // After finish(): per point of zone g.
  const std::vector<float>& kd(std::size_t g) const { return s1_[g]; }
  const std::vector<float>& ratio(std::size_t g) const { return s2_[g]; }

 private:
  std::vector<std::vector<float>> s1_;
  std::vector<std::vector<float>> s2_;
};

}  // namespace solver
