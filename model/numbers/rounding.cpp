/*
 * Rounds the scaled magnitude and puts the sign back last, so negative values mirror positive
 * ones.
 */
#include "model/numbers/rounding.h"

#include <cmath>

double ymarume(double v, double d) {
  if (v == 0.0) return 0.0;
  const double sign = v < 0.0 ? -1.0 : 1.0;
  const double scale = std::pow(10.0, d);
  double a = std::fabs(v) * scale;
  const double t = std::trunc(std::log10(a));
  a = a + 0.5 + std::pow(10.0, t - 15.0);
  a = std::floor(a) / scale;
  return sign * a;
}
