/*
 * Writes numbers through std::to_chars, giving "*" when the text exceeds the 400-character buffer.
 */
#include "depthcalc/fixed_text.h"

#include <charconv>

std::string fixed_decimals(double value, int decimals) {
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return "*";
  return std::string(text, result.ptr);
}
