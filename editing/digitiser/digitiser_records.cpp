/*
 * Cuts the incoming bytes into text lines and reads each line as a record. The framer keeps an
 * unfinished line between calls, so reads may break anywhere; the parser works on one finished
 * line and keeps no state.
 */
#include "editing/digitiser/digitiser_records.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Reads the entire text as one number or fails: "12.5" is no integer, because from_chars stops at
// the point and ptr falls short of the end. For the same reason a fourth field makes the code
// field fail.
template <class Number>
bool whole(std::string_view text, Number& value) {
  text = trimmed(text);
  // from_chars takes a minus but no plus; one sign at most.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::optional<DigitiserRecord> parse_digitiser_record(std::string_view line) {
  const std::size_t first = line.find(',');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = line.find(',', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  DigitiserRecord r;
  if (!whole(line.substr(0, first), r.x) || !whole(line.substr(first + 1, second - first - 1), r.y) ||
      !whole(line.substr(second + 1), r.code))
    return std::nullopt;
  // from_chars also accepts "inf" and "nan", which are no place on the sheet.
  if (!std::isfinite(r.x) || !std::isfinite(r.y)) return std::nullopt;
  return r;
}

std::vector<std::string> DigitiserFramer::feed(std::string_view bytes) {
  std::vector<std::string> lines;
  for (const char c : bytes) {
    if (c == '\n' || c == '\r') {
      // After CR LF the LF finds pending_ empty, so no empty line is handed on.
      if (!dropping_ && !pending_.empty()) lines.push_back(pending_);
      pending_.clear();
      dropping_ = false;
      continue;
    }
    if (dropping_) continue;
    // A line of exactly 1023 bytes still passes; the 1024th byte discards it all.
    if (pending_.size() >= kBufferLimit) {
      pending_.clear();
      dropping_ = true;
      continue;
    }
    pending_ += c;
  }
  return lines;
}
