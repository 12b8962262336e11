#include "platform/text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// One conversion descriptor for the length of one conversion.
class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw TextConversionError(std::string("text conversion from ") + from + " to " + to +
                                    " is not available: " + std::strerror(errno),
                                0);
    }
  }
  ~IconvHandle() { iconv_close(cd_); }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

std::string convert(std::string_view input, const char* to, const char* from) {
  IconvHandle cd(to, from);
  std::string out;
  out.resize(input.size() * 2 + 16);
  char* in_ptr = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  std::size_t used = 0;
  while (in_left > 0) {
    char* out_ptr = out.data() + used;
    std::size_t out_left = out.size() - used;
    const std::size_t rc = iconv(cd.get(), &in_ptr, &in_left, &out_ptr, &out_left);
    used = out.size() - out_left;
    if (rc != static_cast<std::size_t>(-1)) {
      // iconv counts characters it replaced rather than converted exactly;
      // such a character did not really convert.
      if (rc > 0) {
        throw TextConversionError(std::string("text holds a character that ") + to +
                                      " cannot hold",
                                  input.size() - in_left);
      }
      break;
    }
    const std::size_t offset = input.size() - in_left;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
    } else if (errno == EILSEQ) {
      throw TextConversionError(std::string("text does not convert from ") + from + " to " + to +
                                    " at byte " + std::to_string(offset),
                                offset);
    } else if (errno == EINVAL) {
      throw TextConversionError(std::string("text ends inside a character of ") + from +
                                    " at byte " + std::to_string(offset),
                                offset);
    } else {
      throw TextConversionError(std::string("text conversion failed: ") + std::strerror(errno),
                                offset);
    }
  }
  out.resize(used);
  return out;
}

// Whether every byte is ASCII: such text is the same in CP932 and UTF-8,
// and needs no conversion descriptor (whose opening costs more than the
// conversion of a listing line).
bool ascii_only(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string cp932_to_utf8(std::string_view cp932) {
  if (ascii_only(cp932)) return std::string(cp932);
  return convert(cp932, "UTF-8", "CP932");
}

std::string utf8_to_cp932(std::string_view utf8) {
  if (ascii_only(utf8)) return std::string(utf8);
  return convert(utf8, "CP932", "UTF-8");
}

bool fits_cp932(std::string_view utf8) {
  try {
    utf8_to_cp932(utf8);
    return true;
  } catch (const TextConversionError&) {
    return false;
  }
}

namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The bytes of the UTF-8 character that begins at `at` by its lead byte
// and continuation bytes; 1 for a byte that begins none.
std::size_t character_length(std::string_view text, std::size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4                 ? 4
                                                                            : 1;
  if (at + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k)
    if (!is_continuation(static_cast<unsigned char>(text[at + k]))) return 1;
  return length;
}

}  // namespace

std::string utf8_to_cp932_replacing(std::string_view utf8) {
  if (ascii_only(utf8)) return std::string(utf8);
  std::string out;
  IconvHandle cd("CP932", "UTF-8");
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = character_length(utf8, at);
    char bytes[4];
    char* in_ptr = const_cast<char*>(utf8.data() + at);
    std::size_t in_left = length;
    char* out_ptr = bytes;
    std::size_t out_left = sizeof bytes;
    // A character converts whole, without a replacement of iconv's own
    // (counted in its result), or not at all.
    if (iconv(cd.get(), &in_ptr, &in_left, &out_ptr, &out_left) == 0 && in_left == 0) {
      out.append(bytes, static_cast<std::size_t>(out_ptr - bytes));
    } else {
      out += kCp932Replacement;
      iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
    }
    at += length;
  }
  return out;
}

LineReader::LineReader(std::istream& in) : in_(in) {
  // A stream takes what is thrown while it reads as its bad state and goes
  // on as at its end, unless told to give it on.
  if (!in_.bad()) in_.exceptions(in_.exceptions() | std::ios::badbit);
}

bool LineReader::next(std::string& line) {
  line.clear();
  try {
    if (!std::getline(in_, line)) {
      // getline fails without reading anything only at the end of the stream.
      if (line.empty()) return false;
    }
  } catch (const std::ios_base::failure&) {
    // A file that cannot be read further ends where it could be read.
    return false;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ++count_;
  return true;
}

bool LineCursor::next(std::string_view& line) {
  if (start_ >= text_.size()) return false;
  std::size_t end = text_.find('\n', start_);
  const bool terminated = end != std::string_view::npos;
  if (!terminated) end = text_.size();
  line = text_.substr(start_, end - start_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  start_ = terminated ? end + 1 : end;
  return true;
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  LineCursor cursor(text);
  std::string_view line;
  while (cursor.next(line)) lines.emplace_back(line);
  return lines;
}

void write_crlf_line(std::ostream& out, std::string_view line) {
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  out.write("\r\n", 2);
}

void append_crlf_line(std::string& buffer, std::string_view line) {
  buffer.append(line);
  buffer.append("\r\n");
}

std::string join_crlf_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) append_crlf_line(text, line);
  return text;
}

}  // namespace platform
