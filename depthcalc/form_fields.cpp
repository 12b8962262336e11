/*
 * Describes the input form's fields in one table and converts between their text and numbers. The
 * table ties each field to its decimals, its range and the document member it edits. Parsing
 * checks only the form of a number; comparing it with the range is left to the caller, who has
 * out_of_range_message for the refusal.
 */
#include "depthcalc/form_fields.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "depthcalc/fixed_text.h"
#include "depthcalc/ombry_doc.h"

const std::array<FieldSpec, kFieldCount> kFields = {{
    {kFieldPeriod, "有義波周期(秒)", 2, 0.1, 999.9, &COmbryDoc::m_dT},
    {kFieldTide, "設計潮位(m)", 1, 0.0, 999.9, &COmbryDoc::m_dTide},
    {kFieldDeepest, "対象地盤高(m)", 1, -999.9, 0.0, &COmbryDoc::m_dDeepest},
    {kFieldShallowest, "", 1, -999.9, 0.0, &COmbryDoc::m_dShallowest},
    {kFieldStep, "C/C0の変化率", 2, 0.01, 999.9, &COmbryDoc::m_dStep},
}};

const FieldSpec& field_of(OmbryField id) {
  // Searches by id, so the table's order does not matter here.
  for (const FieldSpec& field : kFields) {
    if (field.id == id) return field;
  }
  throw std::out_of_range("no such field");
}

std::string format_field(const FieldSpec& field, double value) {
  return fixed_decimals(value, field.decimals);
}

namespace {

// isdigit is undefined for negative values, which the bytes of Japanese text can be where char is
// signed.
bool is_decimal_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Whether text[begin, end) is [sign] digits [. digits] [e [sign] digits]
// with at least one digit in the mantissa.
bool is_decimal(const std::string& text, std::size_t begin, std::size_t end) {
  // Accepts "5.", ".5" and "-3e2", but not ".", "1e" or "1 2".
  std::size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < end && is_decimal_digit(text[i]); ++i) ++digits;
  if (i < end && text[i] == '.') {
    for (++i; i < end && is_decimal_digit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent = 0;
    for (; i < end && is_decimal_digit(text[i]); ++i) ++exponent;
    if (exponent == 0) return false;
  }
  // Anything left over, such as a unit after the digits, makes the text no number.
  return i == end;
}

// A range bound as the refusal names it: its shortest exact form.
std::string bound_text(double value) {
  char text[64];
  // Without a precision to_chars writes the fewest digits that read back to the same value, so
  // 999.9 stays "999.9".
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

std::optional<double> parse_form_number(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && is_blank(text[begin])) ++begin;
  while (end > begin && is_blank(text[end - 1])) --end;
  // Checked first because from_chars alone would also take "inf" and "nan" and would stop quietly
  // at trailing text.
  if (!is_decimal(text, begin, end)) return std::nullopt;
  if (text[begin] == '+') ++begin;  // from_chars takes no plus sign
  double value = 0.0;
  const auto result = std::from_chars(text.data() + begin, text.data() + end, value);
  // A well-formed number can still be too large for a double, as "1e999" is.
  if (result.ec != std::errc() || result.ptr != text.data() + end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::string not_a_number_message() { return "数値を入力してください。"; }

std::string out_of_range_message(const FieldSpec& field) {
  return bound_text(field.min) + " から " + bound_text(field.max) + " までの数値を入力してください。";
}
