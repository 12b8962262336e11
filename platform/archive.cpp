/*
 * Encodes and decodes the archive format in memory. On the writing side, wider integers and
 * doubles are split into narrower puts that end in single bytes appended to the buffer. On the
 * reading side, every value passes through one bounds-checked step that advances the position, so
 * reads must follow the order of the writes. Failed checks throw with a byte offset.
 */
#include "platform/archive.h"

#include <bit>
#include <limits>

namespace platform {
namespace {

static_assert(std::numeric_limits<double>::is_iec559, "archives hold IEEE doubles");

// These limits are exclusive because the values from them upwards serve as markers: 254 still fits
// in one byte, while 255 is written as FF FF 00.
constexpr std::size_t kShortLimit = 0xFF;     // lengths below it take one byte
constexpr std::size_t kMediumLimit = 0xFFFE;  // lengths below it take 0xFF and two bytes
constexpr std::uint16_t kLongMarker = 0xFFFF;

}  // namespace

void ArchiveWriter::put_uint8(std::uint8_t v) { buffer_.push_back(static_cast<char>(v)); }

// Low byte first, whatever the byte order of the host. The wider puts build on this: 0x12345678
// becomes 78 56 34 12.
void ArchiveWriter::put_uint16(std::uint16_t v) {
  put_uint8(static_cast<std::uint8_t>(v & 0xFF));
  put_uint8(static_cast<std::uint8_t>(v >> 8));
}

void ArchiveWriter::put_uint32(std::uint32_t v) {
  put_uint16(static_cast<std::uint16_t>(v & 0xFFFF));
  put_uint16(static_cast<std::uint16_t>(v >> 16));
}

void ArchiveWriter::put_int32(std::int32_t v) { put_uint32(static_cast<std::uint32_t>(v)); }

void ArchiveWriter::put_double(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  put_uint32(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
  put_uint32(static_cast<std::uint32_t>(bits >> 32));
}

void ArchiveWriter::put_string(std::string_view bytes) {
  const std::size_t n = bytes.size();
  if (n < kShortLimit) {
    put_uint8(static_cast<std::uint8_t>(n));
  } else if (n < kMediumLimit) {
    put_uint8(0xFF);
    put_uint16(static_cast<std::uint16_t>(n));
  } else if (n <= std::numeric_limits<std::uint32_t>::max()) {
    put_uint8(0xFF);
    put_uint16(kLongMarker);
    put_uint32(static_cast<std::uint32_t>(n));
  } else {
    // Thrown before anything is appended, so the buffer is unchanged.
    throw std::length_error("string too long for an archive");
  }
  put_bytes(bytes);
}

void ArchiveWriter::put_bytes(std::string_view bytes) { buffer_.append(bytes); }

// Returns a view into the caller's data, not a copy. On failure the position stays where it was.
std::string_view ArchiveReader::take(std::size_t count, const char* what) {
  // Comparing with the bytes left, instead of adding count to the position, cannot overflow.
  if (count > remaining()) {
    throw ArchiveError(ArchiveError::Kind::Truncated,
                       std::string("archive ends inside ") + what + " at byte " +
                           std::to_string(pos_) + " (" + std::to_string(count) + " bytes needed, " +
                           std::to_string(remaining()) + " left)",
                       pos_);
  }
  const std::string_view part = data_.substr(pos_, count);
  pos_ += count;
  return part;
}

std::uint64_t ArchiveReader::get_le(std::size_t count, const char* what) {
  const std::string_view part = take(count, what);
  std::uint64_t v = 0;
  // Starts at the last byte, the most significant one. The cast to unsigned char keeps bytes from
  // 0x80 up from being sign-extended into the higher bits.
  for (std::size_t i = count; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(part[i]);
  return v;
}

std::uint8_t ArchiveReader::get_uint8() { return static_cast<std::uint8_t>(get_le(1, "a byte")); }

std::uint16_t ArchiveReader::get_uint16() {
  return static_cast<std::uint16_t>(get_le(2, "a 2-byte value"));
}

std::uint32_t ArchiveReader::get_uint32() {
  return static_cast<std::uint32_t>(get_le(4, "a 4-byte value"));
}

std::int32_t ArchiveReader::get_int32() {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(get_le(4, "an integer")));
}

double ArchiveReader::get_double() { return std::bit_cast<double>(get_le(8, "a double")); }

std::string ArchiveReader::get_string() {
  const std::size_t start = pos_;
  std::size_t n = get_uint8();
  if (n == 0xFF) {
    n = get_uint16();
    if (n == kLongMarker) {
      n = get_uint32();
    } else if (n >= kMediumLimit) {
      throw ArchiveError(ArchiveError::Kind::Damaged,
                         "archive holds an unknown string prefix at byte " + std::to_string(start),
                         start);
    }
  }
  // Checked here as well as in take() so that the error points to the start of the prefix rather
  // than to the bytes after it.
  if (n > remaining()) {
    throw ArchiveError(ArchiveError::Kind::Truncated,
                       "archive ends inside a string at byte " + std::to_string(start) + " (" +
                           std::to_string(n) + " bytes announced, " +
                           std::to_string(remaining()) + " left)",
                       start);
  }
  return std::string(take(n, "a string"));
}

// No length is stored with raw bytes, so the caller must know the count.
std::string ArchiveReader::get_bytes(std::size_t count) { return std::string(take(count, "bytes")); }

std::size_t ArchiveReader::get_count(std::size_t min_bytes_per_item) {
  const std::size_t start = pos_;
  const std::int32_t count = get_int32();
  if (count < 0) {
    throw ArchiveError(ArchiveError::Kind::Damaged,
                       "archive holds a negative count (" + std::to_string(count) + ") at byte " +
                           std::to_string(start),
                       start);
  }
  const auto n = static_cast<std::size_t>(count);
  // Dividing avoids the overflow that multiplying the count could cause. With 20 bytes left and 8
  // per item, 2 passes and 3 is refused. A minimum of 0 skips this test.
  if (min_bytes_per_item > 0 && n > remaining() / min_bytes_per_item) {
    throw ArchiveError(ArchiveError::Kind::Truncated,
                       "archive holds a count (" + std::to_string(count) + ") at byte " +
                           std::to_string(start) + " larger than the data left",
                       start);
  }
  return n;
}

}  // namespace platform
