// The digitiser's records as the reader gets them: the bytes in reads of a
// size the first byte chooses, framed into lines, each parsed and turned
// into a world point of a fixed sheet.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "editing/digitiser/digitiser_records.h"
#include "editing/digitiser/digitiser_sheet.h"
#include "model/plan/tablet.h"
#include "tests/fuzz/fuzz_harness.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {
namespace {

std::string_view field_text(std::string_view field) {
  while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
  return field;
}

// A taken number starts with at most one sign, then a digit or a point.
bool one_sign_at_most(std::string_view field) {
  field = field_text(field);
  if (!field.empty() && (field.front() == '+' || field.front() == '-')) field.remove_prefix(1);
  return !field.empty() && (std::isdigit(static_cast<unsigned char>(field.front())) || field.front() == '.');
}

void check_record(const std::string& line, const CTablet& sheet) {
  expect_holds(line.size() <= DigitiserFramer::kBufferLimit, "a framed line fits the buffer");
  expect_holds(line.find_first_of("\r\n") == std::string::npos, "a framed line holds no line end");
  const std::optional<DigitiserRecord> record = parse_digitiser_record(line);
  if (!record) return;
  expect_holds(std::isfinite(record->x) && std::isfinite(record->y), "a record's numbers are finite");
  const std::size_t first = line.find(','), second = line.find(',', first + 1);
  expect_holds(one_sign_at_most(std::string_view(line).substr(0, first)) &&
                   one_sign_at_most(std::string_view(line).substr(first + 1, second - first - 1)) &&
                   one_sign_at_most(std::string_view(line).substr(second + 1)),
               "each number of a record has one sign at most");
  sheet_to_world(sheet, {record->x, record->y});
}

}  // namespace

int fuzz_digitiser(std::string_view bytes) {
  if (bytes.empty()) return 0;
  const std::size_t read_size = static_cast<unsigned char>(bytes.front()) % 32 + 1;
  bytes.remove_prefix(1);
  CTablet sheet;
  sheet.SetTablet({1000, 2000}, {500, 500}, -30.0, 500);
  DigitiserFramer framer;
  while (!bytes.empty()) {
    const std::size_t n = std::min(read_size, bytes.size());
    for (const std::string& line : framer.feed(bytes.substr(0, n))) check_record(line, sheet);
    bytes.remove_prefix(n);
  }
  return 0;
}

}  // namespace fuzz
