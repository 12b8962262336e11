#pragma once

#include <string_view>

// Number reading shared by the text imports. Independent of the C locale,
// so a decimal point is always ".".

// Reads the number at the start of `text` the way the C library's
// conversion does: blanks (spaces and tabs) are skipped, an optional sign,
// then the longest decimal prefix ("12.5abc" reads 12.5). False when no
// number starts there or the value is not finite. `used`, when given,
// receives the number of characters consumed, blanks included.
bool read_leading_number(std::string_view text, double& value, std::size_t* used = nullptr);

// The same for a whole number (optional sign and digits only).
bool read_leading_integer(std::string_view text, int& value, std::size_t* used = nullptr);

// True when the whole of `text`, blanks around it allowed, is one number.
bool read_whole_number(std::string_view text, double& value);
bool read_whole_integer(std::string_view text, int& value);
