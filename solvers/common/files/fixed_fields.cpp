/*
 * Turns numbers into fixed-width text and back with std::to_chars and std::from_chars. Both
 * writers format into a stack buffer and share one justifying step. Both readers first squeeze the
 * blanks out of their field, and refuse it unless all that is left is consumed. An integer goes
 * almost straight to std::from_chars, while a real is first rebuilt in a plain form which that
 * function accepts.
 */
#include "solvers/common/files/fixed_fields.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace solver {
namespace {

std::string right_justified(std::string_view text, int width) {
  // Cast as it is, a negative width would become a huge size and ask for an enormous padding.
  if (width < 0) width = 0;
  const auto w = static_cast<std::size_t>(width);
  // A number too long is replaced whole, never cut to a wrong one: "12345" in 4 columns gives
  // "****".
  if (text.size() > w) return std::string(w, '*');
  std::string out(w - text.size(), ' ');
  out += text;
  return out;
}

// The field's characters with every blank removed.
std::string field_without_blanks(std::string_view line, std::size_t column, int width) {
  std::string out;
  // substr clips a field that runs past the line's end but throws when it starts beyond it; such a
  // field counts as blank here.
  if (width <= 0 || column >= line.size()) return out;
  const std::string_view field = line.substr(column, static_cast<std::size_t>(width));
  for (char c : field) {
    if (c != ' ' && c != '\t') out += c;
  }
  return out;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string int_field(long long value, int width) {
  // The longest long long takes 20 characters, so the conversion cannot run out of room.
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return right_justified(std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)), width);
}

std::string real_field(double value, int width, int decimals) {
  if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(width > 0 ? width : 0), '*');
  // The largest double has 309 digits before the point, so with sign and point up to 89 decimals
  // fit; beyond that to_chars reports an error and the field becomes asterisks.
  char buffer[400];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                               decimals);
  if (r.ec != std::errc()) return std::string(static_cast<std::size_t>(width > 0 ? width : 0), '*');
  return right_justified(std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)), width);
}

std::optional<long long> read_int_field(std::string_view line, std::size_t column, int width) {
  std::string text = field_without_blanks(line, column, width);
  if (text.empty()) return 0;
  // from_chars accepts a minus sign but no plus, so a leading plus is stepped over.
  std::size_t start = (text[0] == '+') ? 1 : 0;
  if (start == text.size()) return std::nullopt;
  long long value = 0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  const auto r = std::from_chars(first, last, value);
  // Trailing characters ("12A") and values too large for long long both end here.
  if (r.ec != std::errc() || r.ptr != last) return std::nullopt;
  return value;
}

std::optional<double> read_real_field(std::string_view line, std::size_t column, int width,
                                      int decimals) {
  const std::string text = field_without_blanks(line, column, width);
  if (text.empty()) return 0.0;

  // Split into sign, mantissa digits (with or without a point) and exponent.
  std::size_t i = 0;
  // Rebuilt as sign, digits, point, fraction and exponent: "-.5D3" becomes "-0.5e3", which reads
  // as -500.
  std::string number;
  if (text[i] == '+' || text[i] == '-') {
    if (text[i] == '-') number += '-';
    ++i;
  }
  std::string integer_digits;
  std::string fraction_digits;
  bool has_point = false;
  for (; i < text.size() && (is_digit(text[i]) || text[i] == '.'); ++i) {
    if (text[i] == '.') {
      if (has_point) return std::nullopt;
      has_point = true;
    } else {
      (has_point ? fraction_digits : integer_digits) += text[i];
    }
  }
  if (integer_digits.empty() && fraction_digits.empty()) return std::nullopt;
  if (!has_point && decimals > 0) {
    // Implied decimals: the last `decimals` digits are the fraction.
    const auto d = static_cast<std::size_t>(decimals);
    // Zeros in front supply the missing places: "5" with 2 decimals becomes "05", and so 0.05.
    if (integer_digits.size() < d) integer_digits.insert(0, d - integer_digits.size(), '0');
    fraction_digits = integer_digits.substr(integer_digits.size() - d);
    integer_digits.resize(integer_digits.size() - d);
  }
  number += integer_digits.empty() ? "0" : integer_digits;
  if (!fraction_digits.empty()) number += "." + fraction_digits;

  if (i < text.size()) {
    // Exponent: E or D, then an optionally signed integer.
    const char e = text[i];
    // The Fortran letter D is accepted but rewritten as "e", the form from_chars knows.
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return std::nullopt;
    ++i;
    std::string exponent = "e";
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      if (text[i] == '-') exponent += '-';
      ++i;
    }
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
      if (!is_digit(text[i])) return std::nullopt;
      exponent += text[i];
    }
    number += exponent;
  }

  double value = 0.0;
  const char* last = number.data() + number.size();
  const auto r = std::from_chars(number.data(), last, value);
  if (r.ec != std::errc() || r.ptr != last) return std::nullopt;
  return value;
}

}  // namespace solver
