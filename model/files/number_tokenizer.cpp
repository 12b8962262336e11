/*
 * Reads a line one byte at a time and builds each number digit by digit in a small running state,
 * which a blank, a comma or the end of the line stores and resets.
 */
#include "model/files/number_tokenizer.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace {

int truncate_to_int(double v) {
  // Converting a double outside the int range is undefined, so large values are held at the limits
  // first.
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace

int Data_Dvt(const char* line, double* values, int* ints, int capacity) {
  const std::size_t length = std::strlen(line);
  if (length == 0) return -1;

  int stored = 0;
  double number = 0.0;
  bool digit_seen = false;
  double sign = 1.0;
  double factor = 1.0;

  // The end of the line counts as one more blank.
  for (std::size_t i = 0; i <= length; ++i) {
    const char c = i < length ? line[i] : ' ';
    if (c == '\r' || c == '\n') continue;
    if (c == ' ' || c == ',') {
      if (!digit_seen) continue;
      if (stored < capacity) {
        values[stored] = number * sign;
        ints[stored] = truncate_to_int(values[stored]);
        if (stored + 1 < capacity) values[stored + 1] = 0.0;
        ++stored;
      }
      number = 0.0;
      digit_seen = false;
      sign = 1.0;
      factor = 1.0;
    } else if (c == '-') {
      sign = -1.0;
    } else if (c == '.') {
      factor = 0.1;
    } else if (c >= '0' && c <= '9') {
      const int digit = c - '0';
      // The factor is 1 before the point and at most 0.1 after it: for "-12.5", 12 grows by 5 *
      // 0.1 to 12.5, which is stored as -12.5 and -12.
      if (factor > 0.5) {
        number = number * 10.0 + digit;
      } else {
        number += digit * factor;
        factor *= 0.1;
      }
      digit_seen = true;
    }
  }
  return stored;
}
