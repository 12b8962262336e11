#pragma once

#include <array>
#include <optional>
#include <string>

class COmbryDoc;

// The five input fields of the calculator form: their ids, labels,
// display formats and inclusive ranges, and the document value each
// one edits.
enum OmbryField : int {
  kFieldPeriod = 1001,
  kFieldTide = 1002,
  kFieldDeepest = 1006,
  kFieldShallowest = 1009,
  kFieldStep = 1012,
};

struct FieldSpec {
  OmbryField id;
  const char* label;  // UTF-8; empty where a heading names the field
  int decimals;       // shown with this many decimals
  double min, max;    // inclusive range
  double COmbryDoc::*value;
};

inline constexpr int kFieldCount = 5;
// In the order the form takes them when it validates.
extern const std::array<FieldSpec, kFieldCount> kFields;

const FieldSpec& field_of(OmbryField id);

// The value in the field's format ("%.2f" or "%.1f").
std::string format_field(const FieldSpec& field, double value);

// A decimal number as a user types it: blanks around it allowed, an
// optional sign, digits with an optional point and exponent. Anything
// else (empty text, letters, infinities) is no number.
std::optional<double> parse_form_number(const std::string& text);

// The standard refusals of a field: not a number, or out of its range.
std::string not_a_number_message();
std::string out_of_range_message(const FieldSpec& field);
