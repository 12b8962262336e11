#pragma once

// Text at the file boundary: the files of the system hold Shift-JIS (code
// page 932) text with CR LF line ends; the program works in UTF-8.

#include <cstddef>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Thrown when text cannot be converted: a byte sequence that is not valid in
// the source encoding, a character that the target encoding cannot hold, or
// a sequence cut off at the end. `offset()` is the byte offset in the input
// at which conversion stopped.
class TextConversionError : public std::runtime_error {
 public:
  TextConversionError(const std::string& what, std::size_t offset)
      : std::runtime_error(what), offset_(offset) {}
  std::size_t offset() const noexcept { return offset_; }

 private:
  std::size_t offset_;
};

// CP932 bytes -> UTF-8. Throws TextConversionError on bytes that are not CP932.
std::string cp932_to_utf8(std::string_view cp932);

// UTF-8 -> CP932 bytes. Throws TextConversionError on invalid UTF-8 or on a
// character that CP932 cannot hold.
std::string utf8_to_cp932(std::string_view utf8);

// True when the UTF-8 text converts to CP932 (for refusing input early).
bool fits_cp932(std::string_view utf8);

// The character that utf8_to_cp932_replacing puts for one that CP932
// cannot hold.
inline constexpr char kCp932Replacement = '?';

// UTF-8 -> CP932 bytes as far as CP932 can hold them: every character it
// cannot hold, and every byte that begins no UTF-8 character, becomes
// kCp932Replacement. For names the program writes into its files and
// prints but does not choose (a file's name): the result is always CP932.
std::string utf8_to_cp932_replacing(std::string_view utf8);

// Reads lines from a byte stream. A line ends at LF; one CR right before the
// LF (or at the very end) is dropped, so CR LF and LF files read the same. There is no length
// limit. The last line is returned even without a line end; a stream that
// ends right after a line end gives no extra empty line.
class LineReader {
 public:
  // Memory that runs short while a line is read throws std::bad_alloc (the
  // stream is set to give it on), never taken for the end of the stream.
  explicit LineReader(std::istream& in);

  // Stores the next line (without its line end) and returns true, or
  // returns false at the end of the stream or at a read error.
  bool next(std::string& line);

  // Number of lines returned so far.
  std::size_t line_number() const noexcept { return count_; }

 private:
  std::istream& in_;
  std::size_t count_ = 0;
};

// The lines of a whole text held in memory, one at a time, by the same
// rules, as views into the text (which must outlive them): a large text is
// read without a copy of its lines.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}

  // Views the next line (without its line end) and returns true, or
  // returns false at the end of the text.
  bool next(std::string_view& line);

 private:
  std::string_view text_;
  std::size_t start_ = 0;
};

// Splits a whole text held in memory into lines by the same rules.
std::vector<std::string> split_lines(std::string_view text);

// Writes `line` followed by CR LF.
void write_crlf_line(std::ostream& out, std::string_view line);

// Appends `line` followed by CR LF to a buffer.
void append_crlf_line(std::string& buffer, std::string_view line);

// Joins lines into one text, each followed by CR LF.
std::string join_crlf_lines(const std::vector<std::string>& lines);

}  // namespace platform
