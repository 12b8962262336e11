/*
 * Judges a PDF by its head, its last 64 bytes and the four bytes its trailer points to, without
 * parsing what lies between. The tail is peeled from the back, so each check relies on the one
 * before having cut its part off.
 */
#include "platform/pdf_file.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <string>
#include <string_view>

namespace platform {
namespace {

// The bytes from `offset`, at most `count` of them.
std::string bytes_at(std::ifstream& in, std::streamoff offset, std::size_t count) {
  std::string bytes(count, '\0');
  // A read that ran into the end leaves the stream failed, and seekg would then do nothing.
  in.clear();
  in.seekg(offset);
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  // A short read gives fewer bytes, so the callers' comparisons simply fail.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// The text without the line ends and blanks that follow it.
std::string_view without_trailing_space(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace

bool pdf_written_whole(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size < 16) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in || bytes_at(in, 0, 5) != "%PDF-") return false;
  // The trailer: "startxref", the offset and "%%EOF" on lines of their own.
  constexpr std::size_t kTail = 64;
  const std::streamoff tailStart = static_cast<std::streamoff>(size > kTail ? size - kTail : 0);
  const std::string tailBytes = bytes_at(in, tailStart, kTail);
  std::string_view tail = without_trailing_space(tailBytes);
  constexpr std::string_view kEnd = "%%EOF";
  if (!tail.ends_with(kEnd)) return false;
  tail = without_trailing_space(tail.substr(0, tail.size() - kEnd.size()));
  // In "startxref\n1234" this finds the line end at 9, and the number starts at 10. Nothing but
  // digits, or no digit at the end, is refused.
  const std::size_t digits = tail.find_last_not_of("0123456789");
  if (digits == std::string_view::npos || digits + 1 == tail.size()) return false;
  std::uintmax_t offset = 0;
  const std::string_view number = tail.substr(digits + 1);
  // A number too large for the type is an error here too.
  if (std::from_chars(number.data(), number.data() + number.size(), offset).ec != std::errc()) return false;
  if (!without_trailing_space(tail.substr(0, digits + 1)).ends_with("startxref")) return false;
  return offset + 4 <= size && bytes_at(in, static_cast<std::streamoff>(offset), 4) == "xref";
}

}  // namespace platform
