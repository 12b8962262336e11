/*
 * Turns the text of CALC.DAT into a status by parsing a leading integer and, when it is not zero,
 * the word after it. A file that does not open leaves the default, Missing.
 */
#include "solvers/client/calc_status.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include "solvers/client/data_path.h"

namespace {

constexpr std::size_t kMaxNameBytes = 255;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

CalcStatus read_calc_status(const std::string& start_folder) {
  CalcStatus status;
  std::ifstream in(resolve_nocase(start_folder + "/", "CALC.DAT"), std::ios::binary);
  if (!in) return status;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end && is_space(*p)) ++p;
  // from_chars accepts a minus sign but no plus sign, so a plus is skipped here.
  if (p < end && *p == '+') ++p;
  long value = 0;
  const auto [next, error] = std::from_chars(p, end, value);
  // An empty file, a word that starts with no digits and a number too large for long all end here.
  if (error != std::errc()) {
    status.kind = CalcStatus::Unreadable;
    return status;
  }
  if (value == 0) {
    status.kind = CalcStatus::Idle;
    return status;
  }
  status.kind = CalcStatus::Busy;
  p = next;
  while (p < end && is_space(*p)) ++p;
  const char* word_end = p;
  // Stops at white space, the end of the text or the size limit: "1 CASE7 x" gives CASE7, and "1"
  // alone an empty name.
  while (word_end < end && !is_space(*word_end) &&
         static_cast<std::size_t>(word_end - p) < kMaxNameBytes)
    ++word_end;
  status.running_name.assign(p, word_end);
  return status;
}
