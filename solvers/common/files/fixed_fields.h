#pragma once

// Fixed-column number fields of the solvers' text files.
//
// Writing: integers right-justified, reals fixed-point with a given number
// of decimals, right-justified; a value that does not fit its width (or is
// not finite) fills the field with asterisks.
//
// Reading: blanks inside a field are ignored and an all-blank field is 0; a
// real written without a decimal point takes its last `decimals` digits as
// decimals ("12" in a field with 1 decimal reads 1.2, "12." reads 12.0).
// Formatting and parsing do not depend on the process locale.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace solver {

// `value` right-justified in `width` columns, or `width` asterisks.
std::string int_field(long long value, int width);

// `value` with `decimals` decimals right-justified in `width` columns, or
// `width` asterisks.
std::string real_field(double value, int width, int decimals);

// The integer in columns [column, column + width) of `line` (0-based
// column); columns beyond the line count as blanks. Nothing when the field
// holds something other than an optionally signed integer.
std::optional<long long> read_int_field(std::string_view line, std::size_t column, int width);

// The real in columns [column, column + width) of `line`, with implied
// decimals. Nothing when the field is not a number.
std::optional<double> read_real_field(std::string_view line, std::size_t column, int width,
                                      int decimals);

}  // namespace solver
