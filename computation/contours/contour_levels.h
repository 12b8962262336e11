#pragma once

// The levels at which contour lines are traced: the regular series of a
// range and interval, and the extra levels that the series does not hold.

#include <vector>

struct ContourLevels {
  std::vector<double> regular;
  std::vector<double> extra;
  int Count() const { return static_cast<int>(regular.size() + extra.size()); }
};

// Levels from z1 to z2 (swapped when z1 > z2) by `interval`, and the extra
// levels in list order, all within the traced range [least, greatest]
// widened by 0.0001. An interval that is not positive gives the single
// regular level z1.
ContourLevels contour_levels_for(double z1, double z2, double interval, const std::vector<double>& extra,
                               double least, double greatest);
