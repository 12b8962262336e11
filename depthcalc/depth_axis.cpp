/*
 * Fits a depth range to round label steps and converts depths to pixels.
 */
#include "depthcalc/depth_axis.h"

#include <algorithm>
#include <cmath>

int to_pixel(double value) {
  if (!(value == value)) return 0;  // NaN
  return static_cast<int>(std::clamp(value, -1e6, 1e6));
}

DepthAxis DepthAxis::Make(double deepest_depth, double shallowest_depth, int width) {
  DepthAxis axis;
  double dmax = deepest_depth;
  double dmin = shallowest_depth;
  if (!(dmax > 0.0) || !(dmax > dmin) || !std::isfinite(dmin) || !std::isfinite(dmax)) {
    return axis;
  }
  // The unit is a tenth of the deepest depth's power of ten. Depths 2.5 to 12.3 give p = 1 and u =
  // 1, widen to 2 to 13 and take 11 steps; ends within 0.001 above a unit stay put.
  const int p = static_cast<int>(std::floor(std::log10(dmax)));
  const double u = std::pow(10.0, p) * 0.1;
  if (dmax - std::floor(dmax / u) * u > 0.001) dmax = std::ceil(dmax / u) * u;
  if (dmin - std::floor(dmin / u) * u > 0.001) dmin = std::floor(dmin / u) * u;
  axis.dmin = dmin;
  axis.dmax = dmax;
  axis.unit = u;
  axis.power = p;
  axis.scale = (dmax - dmin) / width;
  axis.labels = static_cast<int>(std::floor((dmax - dmin) / u + 0.5001));
  axis.defined = axis.scale > 0.0;
  return axis;
}

int DepthAxis::Offset(double depth) const { return to_pixel((depth - dmin) / scale); }
