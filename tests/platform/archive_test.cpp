/*
 * Fixes the byte format of the archive and the way reading fails. Values written by ArchiveWriter
 * are compared with literal bytes or passed to an ArchiveReader, which must take them in the order
 * they were put, since the numbers carry no type mark. Bad input goes to the reader directly and
 * must end in an ArchiveError that carries a kind and a position.
 */
#include "platform/archive.h"

#include "byte_string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::ArchiveError;
using platform::ArchiveReader;
using platform::ArchiveWriter;

// The low byte comes first: -2 is FE FF FF FF and 0xABCD is CD AB. The double 1.0 has the bit
// pattern 0x3FF0000000000000, so its only non-zero bytes, F0 3F, come last. Nothing is padded: 4 +
// 4 + 2 + 1 + 8 = 19 bytes.
TEST(Archive, NumbersAreLittleEndian) {
  ArchiveWriter w;
  w.put_int32(-2);
  w.put_int32(0x01020304);
  w.put_uint16(0xABCD);
  w.put_uint8(7);
  w.put_double(1.0);
  EXPECT_EQ(w.bytes(), bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xCD, 0xAB, 7, 0, 0,
                              0, 0, 0, 0, 0xF0, 0x3F}));
}

TEST(Archive, NumbersRoundTrip) {
  const std::int32_t ints[] = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()};
  // The list has edge values such as the smallest positive double, 5e-324. NaN could not be
  // checked this way because it never equals itself.
  const double doubles[] = {0.0, -0.0, 2.675, -1e300, 5e-324,
                            std::numeric_limits<double>::infinity()};
  ArchiveWriter w;
  for (auto v : ints) w.put_int32(v);
  for (auto v : doubles) w.put_double(v);
  w.put_uint32(0xFFFFFFFFu);
  ArchiveReader r(w.bytes());
  for (auto v : ints) EXPECT_EQ(r.get_int32(), v);
  for (auto v : doubles) {
    const double got = r.get_double();
    EXPECT_EQ(got, v);
    // 0.0 and -0.0 compare equal, so the sign bit needs a check of its own.
    EXPECT_EQ(std::signbit(got), std::signbit(v));
  }
  EXPECT_EQ(r.get_uint32(), 0xFFFFFFFFu);
  EXPECT_TRUE(r.at_end());
}

TEST(Archive, StringPrefixChangesAtItsLimits) {
  struct Case {
    std::size_t length;
    std::string prefix;
  };
  // Lengths up to 254 take one byte. FF then announces a 2-byte length, up to 65533 (FFFD), and FF
  // FF FF a 4-byte one. 65534 already needs the long form, because FFFE in the 2-byte place is
  // refused by the reader as unknown. 70000 is 0x00011170, stored as 70 11 01 00.
  const Case cases[] = {
      {0, bytes({0x00})},
      {254, bytes({0xFE})},
      {255, bytes({0xFF, 0xFF, 0x00})},
      {65533, bytes({0xFF, 0xFD, 0xFF})},
      {65534, bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
      {70000, bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text(c.length, 'a');
    if (!text.empty()) text.back() = '\x83';  // CP932 bytes pass unchanged
    ArchiveWriter w;
    w.put_string(text);
    // The number after the string shows that the reader stops exactly at the end of the text. It
    // accounts for the 4 in the size check below.
    w.put_int32(42);
    ASSERT_EQ(w.bytes().size(), c.prefix.size() + c.length + 4);
    EXPECT_EQ(w.bytes().substr(0, c.prefix.size()), c.prefix);
    ArchiveReader r(w.bytes());
    EXPECT_EQ(r.get_string(), text);
    EXPECT_EQ(r.get_int32(), 42);
    EXPECT_TRUE(r.at_end());
  }
}

// Runs one read and gives the kind of error it threw. The read is a plain function pointer, so the
// lambdas in the table must not capture anything.
ArchiveError::Kind read_failure(const std::string& data, void (*read)(ArchiveReader&)) {
  ArchiveReader r(data);
  try {
    read(r);
  } catch (const ArchiveError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no archive error";
  // Reached only when nothing was thrown. The failure is already recorded, so a case that expects
  // Damaged cannot pass through this value.
  return ArchiveError::Kind::Damaged;
}

TEST(Archive, ShortOrDamagedReadsFailWithTypedError) {
  using Kind = ArchiveError::Kind;
  struct Case {
    const char* name;
    std::string data;
    void (*read)(ArchiveReader&);
    Kind kind;
  };
  // Truncated means that the data ends before the value does; Damaged means that the bytes present
  // cannot be a valid value. A length of 0xFFFFFFFF with one byte left is Truncated. A count of -1
  // is Damaged although no items follow either. A count of 3 items of 4 bytes needs 12 bytes, and
  // 8 remain.
  const Case cases[] = {
      {"int from 3 bytes", bytes({1, 2, 3}), [](ArchiveReader& r) { r.get_int32(); }, Kind::Truncated},
      {"double from 7 bytes", bytes({1, 2, 3, 4, 5, 6, 7}), [](ArchiveReader& r) { r.get_double(); },
       Kind::Truncated},
      {"empty string prefix", "", [](ArchiveReader& r) { r.get_string(); }, Kind::Truncated},
      {"string shorter than its prefix", bytes({5, 'a', 'b'}), [](ArchiveReader& r) { r.get_string(); },
       Kind::Truncated},
      {"2-byte prefix cut", bytes({0xFF, 0x10}), [](ArchiveReader& r) { r.get_string(); },
       Kind::Truncated},
      {"4-byte prefix cut", bytes({0xFF, 0xFF, 0xFF, 0x10, 0}), [](ArchiveReader& r) { r.get_string(); },
       Kind::Truncated},
      {"huge 4-byte length", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}),
       [](ArchiveReader& r) { r.get_string(); }, Kind::Truncated},
      {"unknown 2-byte prefix", bytes({0xFF, 0xFE, 0xFF, 'a'}), [](ArchiveReader& r) { r.get_string(); },
       Kind::Damaged},
      {"negative count", bytes({0xFF, 0xFF, 0xFF, 0xFF}), [](ArchiveReader& r) { r.get_count(4); },
       Kind::Damaged},
      {"count beyond data", bytes({3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}),
       [](ArchiveReader& r) { r.get_count(4); }, Kind::Truncated},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_failure(c.data, c.read), c.kind) << c.name;
  }
}

// Two items of 4 bytes need exactly the 8 bytes left, the upper limit of what is accepted.
// get_count takes the count itself and leaves the items unread.
TEST(Archive, CountWithinDataIsAccepted) {
  const std::string data = bytes({2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
  ArchiveReader r(data);
  EXPECT_EQ(r.get_count(4), 2u);
  EXPECT_EQ(r.remaining(), 8u);
}

TEST(Archive, TruncatedStreamFailsAtTheCut) {
  ArchiveWriter w;
  w.put_int32(3);
  w.put_string("ＭＳ");
  w.put_double(2.5);
  const std::string whole = w.bytes();
  // The full length is left out because that read would succeed. A cut exactly between two values
  // must fail too, at the value that is then missing.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE(cut);
    ArchiveReader r(std::string_view(whole).substr(0, cut));
    EXPECT_THROW(
        {
          r.get_int32();
          r.get_string();
          r.get_double();
        },
        ArchiveError);
  }
}

TEST(Archive, ErrorSaysWhere) {
  const std::string data = bytes({1, 0, 0, 0, 9});
  ArchiveReader r(data);
  r.get_int32();
  try {
    r.get_int32();
    FAIL() << "no error";
  } catch (const ArchiveError& e) {
    // The first number takes bytes 0 to 3 and the second finds a single byte. The position is
    // where the failed value starts, 4, not the end of the data, 5.
    EXPECT_EQ(e.position(), 4u);
    EXPECT_NE(std::string(e.what()).find("byte 4"), std::string::npos) << e.what();
  }
}

}  // namespace
