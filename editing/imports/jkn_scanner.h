#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Formatted reading of an old data file: each number may be preceded by
// blanks and line ends and by one comma; a text line runs to its line end
// (CR LF or LF), which is not part of it.
class JknScanner {
 public:
  explicit JknScanner(std::string_view text) : m_text(text) {}

  bool Integer(int& value);
  bool Real(double& value);
  // The rest of the current line, at the end of the text the empty rest.
  std::string RestOfLine();
  // The next whole line; false at the end of the text.
  bool Line(std::string& line);

 private:
  void SkipSeparator();

  std::string_view m_text;
  std::size_t m_at = 0;
};
