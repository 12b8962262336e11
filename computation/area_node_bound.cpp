/*
 * Multiplies the magnitudes of two counts and compares with the bound.
 */
#include "computation/area_node_bound.h"

#include <cmath>

bool area_within_bound(double nx, double ny) {
  const double nodes = std::fabs(nx) * std::fabs(ny);
  // Zero times infinity is NaN, which fails this comparison.
  return nodes <= kAreaNodeBound;
}
