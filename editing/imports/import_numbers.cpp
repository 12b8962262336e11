/*
 * Reads numbers with std::from_chars, which takes neither leading blanks nor a plus sign, so both
 * are stepped over first. The leading readers accept a prefix and report how far they got; the
 * whole readers run them and then demand that nothing but blanks remains. A caller's value is
 * written only on success.
 */
#include "editing/imports/import_numbers.h"

#include <charconv>
#include <cmath>

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::size_t skip_blanks(std::string_view text, std::size_t at) {
  while (at < text.size() && is_blank(text[at])) ++at;
  return at;
}

// Skips blanks, then a '+' (from_chars takes only '-').
std::size_t number_start(std::string_view text) {
  std::size_t at = skip_blanks(text, 0);
  // The plus is skipped only when something other than a minus follows, so "+5" reads as 5, while
  // "+-5" and a lone "+" are left for from_chars to reject.
  if (at < text.size() && text[at] == '+' && at + 1 < text.size() && text[at + 1] != '-') ++at;
  return at;
}

bool only_blanks_from(std::string_view text, std::size_t at) { return skip_blanks(text, at) == text.size(); }

}  // namespace

bool read_leading_number(std::string_view text, double& value, std::size_t* used) {
  const std::size_t start = number_start(text);
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  double v = 0.0;
  const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
  // from_chars also accepts "inf" and "nan" as numbers; the finite check turns them away.
  if (ec != std::errc() || !std::isfinite(v)) return false;
  value = v;
  if (used) *used = static_cast<std::size_t>(end - text.data());
  return true;
}

bool read_leading_integer(std::string_view text, int& value, std::size_t* used) {
  const std::size_t start = number_start(text);
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  int v = 0;
  const auto [end, ec] = std::from_chars(first, last, v);
  if (ec != std::errc()) return false;
  value = v;
  if (used) *used = static_cast<std::size_t>(end - text.data());
  return true;
}

namespace {

template <class T>
bool read_whole(std::string_view text, T& value, bool (*leading)(std::string_view, T&, std::size_t*)) {
  std::size_t used = 0;
  T v{};
  if (!leading(text, v, &used) || !only_blanks_from(text, used)) return false;
  value = v;
  return true;
}

}  // namespace

bool read_whole_number(std::string_view text, double& value) { return read_whole(text, value, read_leading_number); }

bool read_whole_integer(std::string_view text, int& value) { return read_whole(text, value, read_leading_integer); }
