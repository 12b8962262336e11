/*
 * Checks the basic drawing helpers by drawing on a recording context and reading back the calls
 * with their points, pens, fonts and colours, so no real display is needed. The palette, line and
 * text tests expect literal numbers. The label sheet is compared with vkanji instead, so its
 * result is only as good as the vkanji tests before it. The line and text helpers change the state
 * of the context they draw on, and the tests set or save that state first to see that it comes
 * back.
 */
#include "display/screen_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "display/label_sheet.h"
#include "platform/headless/recording_context.h"

namespace {

using platform::DrawCall;
using platform::Point;
using platform::Rgb;

// The index works as three bits: 1 adds blue, 2 red and 4 green, so 6 is red and green, which is
// yellow. Indices outside 0 to 7 give black.
TEST(ScreenDraw, PaletteAndItsOutOfRangeIndices) {
  const std::vector<std::pair<int, Rgb>> cases = {
      {0, {0, 0, 0}},     {1, {0, 0, 255}},   {2, {255, 0, 0}},       {3, {255, 0, 255}},
      {4, {0, 255, 0}},   {5, {0, 255, 255}}, {6, {255, 255, 0}},     {7, {255, 255, 255}},
      {8, {0, 0, 0}},     {-1, {0, 0, 0}}};
  for (const auto& [index, rgb] : cases) EXPECT_EQ(ddsp_chclr(index), rgb) << index;
}

TEST(ScreenDraw, LineFormsSetAndRestoreTheirPens) {
  platform::RecordingContext dc;
  const platform::Pen original = dc.pen();
  // Fractions are cut off, not rounded: 1.9 becomes 1 and 10.7 becomes 10.
  d_line(1.9, 2.2, 10.7, 3.0, 5, dc);
  // In this longer form the line style comes before the colour: 2 is dotted and 6 is yellow.
  d_line(0, 0, 4, 4, 2, 6, dc);
  const auto lines = dc.calls_of(DrawCall::Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{1, 2}, {10, 3}}));
  EXPECT_EQ(lines[0].pen, (platform::Pen{platform::PenStyle::Solid, 1, {0, 255, 255}}));
  EXPECT_EQ(lines[1].pen, (platform::Pen{platform::PenStyle::Dot, 1, {255, 255, 0}}));
  EXPECT_EQ(dc.pen(), original);
}

TEST(ScreenDraw, BoldLineIsStrokedRightDownAndInPlace) {
  platform::RecordingContext dc;
  d_line(10, 10, 20, 15, 0, 2, 2, dc);
  const auto lines = dc.calls_of(DrawCall::Kind::Line);
  // The same line is stroked three times, one pixel to the right, one pixel down and last at the
  // given place. The order is part of what is checked.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{11, 10}, {21, 15}}));
  EXPECT_EQ(lines[1].points, (std::vector<Point>{{10, 11}, {20, 16}}));
  EXPECT_EQ(lines[2].points, (std::vector<Point>{{10, 10}, {20, 15}}));
  EXPECT_EQ(lines[2].pen.width, 2);
}

TEST(ScreenDraw, TextCharactersAdvanceAlongTheBaseline) {
  platform::RecordingContext dc;
  // A single-byte character advances by half the width, 6 of 12 pixels. The anchor is the top of
  // the glyph, so a text at y = 50 with height 12 is recorded at 38. The result counts the bytes
  // used.
  EXPECT_EQ(vkanji(100, 50, 12, 12, "abc", 0, 2, 0, dc), 3);
  const auto texts = dc.calls_of(DrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[i].points[0], (Point{100 + 6 * i, 38})) << i;
    EXPECT_EQ(texts[i].font.pixel_height, 12);
    EXPECT_EQ(texts[i].text_colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(texts[i].background_mode, platform::BackgroundMode::Transparent);
    EXPECT_EQ(texts[i].font.face, fixed_face());
  }
  EXPECT_EQ(texts[0].text, "a");
}

TEST(ScreenDraw, RaisedCharacterIsHalfHeightInTheUpperHalf) {
  platform::RecordingContext dc;
  // The two bytes of the escape are counted in the 5 but not drawn, and they raise the character
  // after them. The m starts at the same top as the digits, 100 - 12 = 88, and its 6 pixels fill
  // the upper half.
  EXPECT_EQ(vkanji(0, 100, 12, 12, "10\\Um", 0, 4, 0, dc), 5);
  const auto texts = dc.calls_of(DrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2].text, "m");
  EXPECT_EQ(texts[2].font.pixel_height, 6);
  EXPECT_EQ(texts[2].points[0], (Point{12, 88}));
  EXPECT_EQ(texts[1].font.pixel_height, 12);
}

TEST(ScreenDraw, DoubleByteCharacterIsOnePieceOfFullAdvance) {
  platform::RecordingContext dc;
  // Set to values that vkanji itself does not use here, so that the checks at the end can tell a
  // restored context from an untouched default.
  dc.set_background_mode(platform::BackgroundMode::Transparent);
  dc.set_background_colour({1, 2, 3});
  // "水" in CP932, then "m"
  vkanji(0, 20, 10, 14, std::string("\x90\x85m", 3), 0, 7, 1, dc);
  const auto texts = dc.calls_of(DrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "水");
  EXPECT_EQ(texts[0].points[0], (Point{2, 10}));   // 0.5 * (14 - 10) along
  EXPECT_EQ(texts[1].points[0], (Point{15, 10}));  // 14 + 0.25 * 4
  EXPECT_EQ(texts[0].background_mode, platform::BackgroundMode::Opaque);
  EXPECT_EQ(texts[0].background_colour, (Rgb{0, 0, 0}));
  EXPECT_EQ(dc.background_mode(), platform::BackgroundMode::Transparent);
  EXPECT_EQ(dc.background_colour(), (Rgb{1, 2, 3}));
}

TEST(ScreenDraw, RotatedTextTurnsItsFontAndBaseline) {
  platform::RecordingContext dc;
  vkanji(0, 0, 10, 10, "ab", 90.7, 0, 0, dc);
  const auto texts = dc.calls_of(DrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  // The angle is cut to whole degrees before it becomes tenths: 90.7 gives 900, not 907.
  EXPECT_EQ(texts[0].font.escapement_tenths, 900);
  // Along the baseline is up the screen; "up" for the glyphs is to the left.
  EXPECT_LT(texts[1].points[0].y, texts[0].points[0].y);
  EXPECT_LT(texts[0].points[0].x, 0);
}

}  // namespace

namespace {

TEST(ScreenDraw, CoordinatesFarOutsideTheScreenAreHeldInsideTheIntegerRange) {
  EXPECT_EQ(screen_pixel(12.9), 12);
  EXPECT_EQ(screen_pixel(-12.9), -12);
  // Converting a double beyond the int range is undefined in C++, so the value is held at one
  // billion first. Even the distance between the two limits, 2,000,000,000, still fits in a 32-bit
  // int.
  EXPECT_EQ(screen_pixel(1e300), 1000000000);
  EXPECT_EQ(screen_pixel(-1e300), -1000000000);
  // No comparison with a limit holds for a NaN, so it needs a result of its own, 0.
  EXPECT_EQ(screen_pixel(std::nan("")), 0);
  platform::RecordingContext dc;
  d_line(-1e20, 0, 1e20, 5, 2, dc);
  EXPECT_EQ(dc.calls()[0].points, (std::vector<platform::Point>{{-1000000000, 0}, {1000000000, 5}}));
}

}  // namespace

namespace {

// The texts a drawing wrote: anchor, characters, font and colour.
std::vector<std::tuple<Point, std::string, platform::Font, Rgb>> texts_of(const platform::RecordingContext& dc) {
  std::vector<std::tuple<Point, std::string, platform::Font, Rgb>> texts;
  for (const DrawCall& call : dc.calls_of(DrawCall::Kind::Text))
    texts.emplace_back(call.points.at(0), call.text, call.font, call.text_colour);
  return texts;
}

// Numbered texts (words) at places where their characters keep the
// distances of the first drawing and where they do not (left of zero,
// where the corners are truncated toward zero, and at other fractions),
// level and turned, with a text of another height under the same number:
// the sheet writes the characters vkanji writes.
TEST(LabelSheetWords, ANumberedTextWritesTheCharactersVkanjiWrites) {
  struct Label {
    double x, y, h, angle;
    std::string text;
    int word;
  };
  // At height 9.7 the characters advance by 4.85. From x = 100.0 they fall on 100, 104, 109 and
  // 114, but from 140.25 on 140, 145, 149 and 154, so the distances of the first drawing cannot
  // simply be reused. The last label has -1 in place of a number.
  const std::vector<Label> labels = {
      {100.0, 50.0, 9.7, 0.0, "0.53", 0},   {140.25, 60.0, 9.7, 0.0, "0.53", 0}, {-3.1, 70.0, 9.7, 0.0, "0.53", 0},
      {-0.4, -2.6, 9.7, 0.0, "0.53", 0},    {7.9, 80.5, 9.7, 0.0, "12.75", 1},   {7.9, 80.5, 12.2, 0.0, "12.75", 1},
      {201.0, 33.3, 9.7, 0.0, "12.75", 1},  {50.0, 50.0, 9.7, 30.0, "0.53", 0},  {-9.0, 44.4, 9.7, 30.0, "0.53", 0},
      {60.0, 20.0, 9.7, 0.0, "7", 2},      {60.0, 20.0, 9.7, 0.0, "1.00", -1}};
  LabelSheet sheet;
  platform::RecordingContext expected;
  for (const Label& l : labels) {
    sheet.Text(l.x, l.y, l.h, l.text, l.angle, 6, l.word);
    vkanji(l.x, l.y, l.h, l.h, l.text, l.angle, 6, 0, expected);
  }
  platform::RecordingContext drawn;
  sheet.Draw(drawn);
  // The lists are compared in order, so the sheet must also keep the order in which the texts were
  // added.
  EXPECT_EQ(texts_of(drawn), texts_of(expected));
}

}  // namespace
