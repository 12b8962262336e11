#include "platform/text.h"

#include "byte_string.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using platform::TextConversionError;

TEST(Cp932, DefaultFontNameRoundTrips) {
  const std::string cp932 =
      bytes({0x82, 0x6C, 0x82, 0x72, 0x83, 0x53, 0x83, 0x56, 0x83, 0x62, 0x83, 0x4E});
  EXPECT_EQ(platform::utf8_to_cp932("ＭＳゴシック"), cp932);
  EXPECT_EQ(platform::cp932_to_utf8(cp932), "ＭＳゴシック");
}

TEST(Cp932, SystemTextsRoundTrip) {
  for (const char* text : {"無題", "ｺﾝﾀｰ表示条件", "中断", "CALデータ作成中", "abc 123,-4.5",
                           "", "\\~", "ﾃﾞｼﾞﾀﾙ"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(platform::cp932_to_utf8(platform::utf8_to_cp932(text)), text);
  }
}

// Listing and result lines are mostly ASCII: each such byte is itself in
// both encodings, backslash and tilde included, alone or beside Japanese.
TEST(Cp932, AsciiBytesAreThemselves) {
  std::string ascii;
  for (int c = 0; c < 0x80; ++c) ascii += static_cast<char>(c);
  EXPECT_EQ(platform::utf8_to_cp932(ascii), ascii);
  EXPECT_EQ(platform::cp932_to_utf8(ascii), ascii);
  EXPECT_EQ(platform::utf8_to_cp932("\\~ ｺ"), bytes({'\\', '~', ' ', 0xBA}));
}

TEST(Cp932, HalfWidthKatakanaIsOneByte) {
  EXPECT_EQ(platform::utf8_to_cp932("ｺ"), bytes({0xBA}));
}

TEST(Cp932, RefusesCharactersItCannotHold) {
  for (const char* text : {"emoji \xF0\x9F\x98\x80", "\xC3\xA9t\xC3\xA9", "\xE4\xB8"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(platform::utf8_to_cp932(text), TextConversionError);
    EXPECT_FALSE(platform::fits_cp932(text));
  }
  EXPECT_TRUE(platform::fits_cp932("無題"));
}

// A name the program does not choose keeps what CP932 can hold of it: one
// "?" for each character it cannot hold and for each byte that begins no
// UTF-8 character.
TEST(Cp932, ReplacesWhatItCannotHold) {
  struct Case {
    const char* utf8;
    std::string cp932;
  };
  const std::vector<Case> cases = {
      {"plan", "plan"},
      {"港湾ｺ", platform::utf8_to_cp932("港湾ｺ")},
      {"plan_\xED\x95\x9C\xEA\xB5\xAD\xF0\x9F\x98\x80", "plan_???"},
      {"\xC3\xA9t\xC3\xA9 波", "?t? " + platform::utf8_to_cp932("波")},
      {"a\xFF\xFE" "b", "a??b"},
      {"\xE4\xB8", "??"},
      {"\xED\xA0\x80x", "?x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    const std::string cp932 = platform::utf8_to_cp932_replacing(c.utf8);
    EXPECT_EQ(cp932, c.cp932);
    EXPECT_NO_THROW(platform::cp932_to_utf8(cp932));
  }
}

TEST(Cp932, RefusesBytesThatAreNotCp932AndSaysWhere) {
  try {
    platform::cp932_to_utf8(bytes({'a', 'b', 0x82, 0x20}));
    FAIL() << "no error";
  } catch (const TextConversionError& e) {
    EXPECT_EQ(e.offset(), 2u);
  }
  // A lead byte at the very end is an incomplete character.
  EXPECT_THROW(platform::cp932_to_utf8(bytes({'a', 0x82})), TextConversionError);
}

TEST(Cp932, LongTextConverts) {
  std::string utf8;
  for (int i = 0; i < 5000; ++i) utf8 += "波高";
  const std::string cp932 = platform::utf8_to_cp932(utf8);
  EXPECT_EQ(cp932.size(), 20000u);
  EXPECT_EQ(platform::cp932_to_utf8(cp932), utf8);
}

std::vector<std::string> read_all(const std::string& text) {
  std::istringstream in(text);
  platform::LineReader reader(in);
  std::vector<std::string> lines;
  std::string line;
  while (reader.next(line)) lines.push_back(line);
  EXPECT_EQ(reader.line_number(), lines.size());
  return lines;
}

std::vector<std::string> cursor_lines(std::string_view text) {
  platform::LineCursor cursor(text);
  std::vector<std::string> lines;
  std::string_view line;
  while (cursor.next(line)) lines.emplace_back(line);
  return lines;
}

TEST(LineReader, SplitsLines) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\r\n\r\nc", {"a", "b", "", "c"}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\rb\n", {"a\rb"}},
      {"last\r", {"last"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(read_all(c.text), c.lines);
    EXPECT_EQ(platform::split_lines(c.text), c.lines);
    EXPECT_EQ(cursor_lines(c.text), c.lines);
  }
}

// A stream buffer that gives one line and then fails to read.
class ReadErrorBuffer : public std::streambuf {
 protected:
  int_type underflow() override {
    if (given_) throw std::ios_base::failure("cannot read");
    given_ = true;
    setg(line_, line_, line_ + 6);
    return traits_type::to_int_type(line_[0]);
  }

 private:
  char line_[7] = "first\n";
  bool given_ = false;
};

// A stream buffer that memory runs short for.
class OutOfMemoryBuffer : public std::streambuf {
 protected:
  int_type underflow() override { throw std::bad_alloc(); }
};

// What a stream swallows while it reads is not taken for the end of the
// text when it is memory running short; a read error still ends it.
TEST(LineReader, MemoryRunningShortIsThrownAndAReadErrorEnds) {
  OutOfMemoryBuffer shortOfMemory;
  std::istream starved(&shortOfMemory);
  platform::LineReader reading(starved);
  std::string line;
  EXPECT_THROW(reading.next(line), std::bad_alloc);

  ReadErrorBuffer failing;
  std::istream unreadable(&failing);
  platform::LineReader lines(unreadable);
  ASSERT_TRUE(lines.next(line));
  EXPECT_EQ(line, "first");
  EXPECT_FALSE(lines.next(line));
}

TEST(LineReader, HasNoLengthLimit) {
  const std::string long_line(1 << 20, 'x');
  const auto lines = read_all(long_line + "\r\nshort\r\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], long_line);
  EXPECT_EQ(lines[1], "short");
}

TEST(CrlfWriting, EndsEveryLineWithCrLf) {
  std::ostringstream out;
  platform::write_crlf_line(out, "a");
  platform::write_crlf_line(out, "");
  EXPECT_EQ(out.str(), "a\r\n\r\n");
  EXPECT_EQ(platform::join_crlf_lines({"x", "y"}), "x\r\ny\r\n");
  std::string buffer = "p";
  platform::append_crlf_line(buffer, "q");
  EXPECT_EQ(buffer, "pq\r\n");
  EXPECT_EQ(platform::split_lines(platform::join_crlf_lines({"x", "", "y"})),
            (std::vector<std::string>{"x", "", "y"}));
}

}  // namespace
