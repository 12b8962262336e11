#pragma once

// A number written by a printf format of one double ("%.2f", "%5.1f" ...).

#include <cstdio>
#include <string>

inline std::string format_number(const char* format, double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, v);
  return buffer;
}
