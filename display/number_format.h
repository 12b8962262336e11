#pragma once

// A number written by a printf format of one double ("%.2f", "%5.1f" ...).

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

inline std::string format_number(const char* format, double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, v);
  return buffer;
}

// The same text as "%.Nf" (N = decimals, 0 to 17), written without the
// cost of a format string: a map of thousands of values formats one each.
inline std::string format_fixed(double v, int decimals) {
  if (!std::isfinite(v)) return format_number("%f", v);  // "nan", "-inf"... at any precision
  char buffer[400];  // 309 digits of the largest double, the point and 17 decimals
  const int places = decimals < 0 ? 0 : decimals > 17 ? 17 : decimals;
  const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, places);
  return std::string(buffer, end.ptr);
}
