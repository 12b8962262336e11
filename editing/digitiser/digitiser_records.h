#pragma once

// The digitiser's records: text lines "x,y,code" (two decimal numbers and
// an integer button code, in sheet units of 0.1 mm), each ended by its
// line end. The framer joins a record split over several reads and splits
// a read holding several records; a record longer than the buffer is
// dropped up to its line end.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DigitiserRecord {
  double x = 0.0;
  double y = 0.0;
  int code = 0;
};

// The record of one text line (its line end removed); none when it does
// not hold exactly two finite numbers and an integer, separated by commas
// (blanks around them allowed).
std::optional<DigitiserRecord> parse_digitiser_record(std::string_view line);

class DigitiserFramer {
 public:
  static constexpr std::size_t kBufferLimit = 1023;

  // The complete lines (without CR or LF) that `bytes` ends; the rest
  // waits for the next read.
  std::vector<std::string> feed(std::string_view bytes);

 private:
  std::string pending_;
  bool dropping_ = false;
};
