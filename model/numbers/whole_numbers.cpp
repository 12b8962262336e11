/*
 * Holds doubles inside a range before casting them to int, because converting an out-of-range
 * double is undefined behaviour.
 */
#include "model/numbers/whole_numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int held_to_int(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(whole);
}

}  // namespace

int rounded_int(double v) { return held_to_int(std::round(v)); }

double held_to(double v, double low, double high) {
  // Negated so that NaN, which fails every ordered comparison, takes this branch.
  if (!(v >= low)) return low;
  return v > high ? high : v;
}

int clamped_pixel(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -1e9, 1e9));
}
