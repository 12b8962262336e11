/*
 * Converts doubles to int by truncating or rounding first and then saturating, because casting NaN
 * or an out-of-range double is undefined behaviour.
 */
#include "model/whole_numbers.h"

#include <climits>
#include <cmath>

namespace {

int HeldToInt(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(whole);
}

}  // namespace

int TruncatedInt(double v) { return HeldToInt(std::trunc(v)); }

int RoundedInt(double v) { return HeldToInt(std::round(v)); }

double HeldTo(double v, double low, double high) {
  // The negated comparison also sends NaN to low.
  if (!(v >= low)) return low;
  return v > high ? high : v;
}
