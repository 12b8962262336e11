#pragma once

// The binary archive of the document files: little-endian integers, IEEE
// doubles and length-prefixed byte strings, written to or read from memory.
//
// A string is stored as its length and then its bytes (no terminator):
//   length < 255          1 byte length
//   length < 65534        0xFF, then a 2-byte length
//   otherwise             0xFF, 0xFFFF, then a 4-byte length
// The bytes are whatever the caller holds (the model keeps CP932 bytes).

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Thrown by ArchiveReader when the data end too early or hold a value that
// cannot be right (a negative count, a count larger than the data left, a
// string prefix that no writer produces). `position()` is the byte offset of
// the value that failed.
class ArchiveError : public std::runtime_error {
 public:
  enum class Kind { Truncated, Damaged };
  ArchiveError(Kind kind, const std::string& what, std::size_t position)
      : std::runtime_error(what), kind_(kind), position_(position) {}
  Kind kind() const noexcept { return kind_; }
  std::size_t position() const noexcept { return position_; }

 private:
  Kind kind_;
  std::size_t position_;
};

// Builds an archive in memory. Store the bytes with write_file_atomically.
class ArchiveWriter {
 public:
  void put_uint8(std::uint8_t v);
  void put_uint16(std::uint16_t v);
  void put_uint32(std::uint32_t v);
  void put_int32(std::int32_t v);
  void put_double(double v);
  // Throws std::length_error for a string longer than 4 GiB - 1.
  void put_string(std::string_view bytes);
  void put_bytes(std::string_view bytes);

  const std::string& bytes() const noexcept { return buffer_; }
  std::string take() noexcept { return std::move(buffer_); }

 private:
  std::string buffer_;
};

// Reads an archive from memory. Every read checks the bytes left and throws
// ArchiveError instead of reading past the end. The reader does not own the
// data: keep them alive while reading.
class ArchiveReader {
 public:
  explicit ArchiveReader(std::string_view data) : data_(data) {}
  // A temporary string would be gone before the first read.
  explicit ArchiveReader(std::string&&) = delete;

  std::uint8_t get_uint8();
  std::uint16_t get_uint16();
  std::uint32_t get_uint32();
  std::int32_t get_int32();
  double get_double();
  std::string get_string();
  std::string get_bytes(std::size_t count);

  // Reads an int32 count of items that each take at least
  // `min_bytes_per_item` bytes of what follows. Refuses a negative count
  // (Damaged) and a count the bytes left cannot hold (Truncated). Use it
  // before reserving or looping over a count from a file.
  std::size_t get_count(std::size_t min_bytes_per_item);

  std::size_t position() const noexcept { return pos_; }
  std::size_t remaining() const noexcept { return data_.size() - pos_; }
  bool at_end() const noexcept { return pos_ == data_.size(); }

 private:
  std::string_view take(std::size_t count, const char* what);
  std::uint64_t get_le(std::size_t count, const char* what);

  std::string_view data_;
  std::size_t pos_ = 0;
};

}  // namespace platform
