/*
 * Reads numbers from the start of a text, or from a text that holds nothing else but blanks. The
 * whole-text readers call the leading ones and then check what follows the number. `value` is
 * written only on success.
 */
#include "editing/import_numbers.h"

#include <charconv>
#include <cmath>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// Skips blanks, then a '+' (from_chars takes only '-').
std::size_t NumberStart(std::string_view text) {
  std::size_t at = SkipBlanks(text, 0);
  // "+5" reads as 5, but the sign stays in "+-5" and in a lone "+", so that from_chars refuses
  // them.
  if (at < text.size() && text[at] == '+' && at + 1 < text.size() && text[at + 1] != '-') ++at;
  return at;
}

bool OnlyBlanksFrom(std::string_view text, std::size_t at) { return SkipBlanks(text, at) == text.size(); }

}  // namespace

bool ReadLeadingNumber(std::string_view text, double& value, std::size_t* used) {
  const std::size_t start = NumberStart(text);
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  double v = 0.0;
  const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
  // from_chars accepts "inf" and "nan"; the finite test turns them away.
  if (ec != std::errc() || !std::isfinite(v)) return false;
  value = v;
  // Counted from the start of `text`, skipped blanks and '+' included: "  +12.5,7" gives 7.
  if (used) *used = static_cast<std::size_t>(end - text.data());
  return true;
}

bool ReadLeadingInteger(std::string_view text, int& value, std::size_t* used) {
  const std::size_t start = NumberStart(text);
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  int v = 0;
  const auto [end, ec] = std::from_chars(first, last, v);
  // Also refuses a number too large for int, instead of cutting it down.
  if (ec != std::errc()) return false;
  value = v;
  if (used) *used = static_cast<std::size_t>(end - text.data());
  return true;
}

namespace {

template <class T>
bool ReadWhole(std::string_view text, T& value, bool (*leading)(std::string_view, T&, std::size_t*)) {
  std::size_t used = 0;
  T v{};
  // "12.5" as an integer stops after "12", and the rest makes it fail here.
  if (!leading(text, v, &used) || !OnlyBlanksFrom(text, used)) return false;
  value = v;
  return true;
}

}  // namespace

bool ReadWholeNumber(std::string_view text, double& value) { return ReadWhole(text, value, ReadLeadingNumber); }

bool ReadWholeInteger(std::string_view text, int& value) { return ReadWhole(text, value, ReadLeadingInteger); }
