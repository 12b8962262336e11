/*
 * Builds the regular levels by repeated addition of the interval, then admits an extra level in
 * range if the series does not already hold it.
 */
#include "computation/contours/contour_levels.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kSlack = 0.0001;

}  // namespace

ContourLevels contour_levels_for(double z1, double z2, double d, const std::vector<double>& extra, double least,
                               double greatest) {
  if (z1 > z2) std::swap(z1, z2);
  ContourLevels levels;
  const bool stepping = d > 0.0;
  for (double z = z1; z < z2 + kSlack; z += d) {
    if (z > greatest + kSlack) break;
    if (z >= least - kSlack) levels.regular.push_back(z);
    if (!stepping) break;
  }
  for (double z : extra) {
    if (z < least - kSlack || z > greatest + kSlack) continue;
    const bool in_series = z > z1 - kSlack && z < z2 + kSlack;
    // The 1e-6 lifts a level that rounding left just under a multiple of d, whose remainder would
    // otherwise come out near d, not near zero.
    if (in_series && stepping && std::fmod(z - z1 + 1e-6, d) < kSlack) continue;
    if (!stepping && std::fabs(z - z1) < kSlack) continue;
    levels.extra.push_back(z);
  }
  return levels;
}
