/*
 * Walks an old data text with one position, which number reads and line reads both move forward. A
 * number read first skips a separator, and when it fails the position stays behind that separator.
 * A line read skips nothing, so after a number it starts with the characters right behind it.
 */
#include "editing/imports/jkn_scanner.h"

#include "editing/imports/import_numbers.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A whole number must not run on into decimals or an exponent.
bool ends_whole_number(std::string_view text, std::size_t at) {
  if (at >= text.size()) return true;
  const char c = text[at];
  // Without this check "2.5" would read as 2 and leave ".5" for the next number.
  return c != '.' && c != 'e' && c != 'E';
}

}  // namespace

void JknScanner::SkipSeparator() {
  while (m_at < m_text.size() && is_blank(m_text[m_at])) ++m_at;
  // One comma at most is passed, so in "1,,2" the read after 1 meets the second comma and fails.
  if (m_at < m_text.size() && m_text[m_at] == ',') {
    ++m_at;
    while (m_at < m_text.size() && is_blank(m_text[m_at])) ++m_at;
  }
}

bool JknScanner::Integer(int& value) {
  SkipSeparator();
  std::size_t used = 0;
  const std::string_view rest = m_text.substr(m_at);
  if (!read_leading_integer(rest, value, &used) || !ends_whole_number(rest, used)) return false;
  m_at += used;
  return true;
}

bool JknScanner::Real(double& value) {
  SkipSeparator();
  std::size_t used = 0;
  if (!read_leading_number(m_text.substr(m_at), value, &used)) return false;
  m_at += used;
  return true;
}

std::string JknScanner::RestOfLine() {
  const std::size_t end = m_text.find('\n', m_at);
  const std::size_t stop = end == std::string_view::npos ? m_text.size() : end;
  std::string line(m_text.substr(m_at, stop - m_at));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  m_at = end == std::string_view::npos ? m_text.size() : end + 1;
  return line;
}

bool JknScanner::Line(std::string& line) {
  if (m_at >= m_text.size()) return false;
  line = RestOfLine();
  return true;
}
