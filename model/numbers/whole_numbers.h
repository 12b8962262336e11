#pragma once

// Whole numbers taken from doubles that may come from anywhere (a file, a
// dialog, a computation): never a cast outside int's range.

#include <climits>

// `v` truncated toward zero and held to int's range; NaN gives 0. Inline,
// as the drawing takes many points through it.
inline int truncated_int(double v) {
  if (!(v == v)) return 0;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(v);  // the conversion truncates toward zero
}

// `v` rounded half away from zero and held to int's range; NaN gives 0.
int rounded_int(double v);

// `v` held to [low, high]; NaN gives `low`.
double held_to(double v, double low, double high);

// `v` truncated toward zero and held to [-1e9, 1e9], so that a few of
// them add up within int; NaN gives 0. For pixel positions.
int clamped_pixel(double v);
