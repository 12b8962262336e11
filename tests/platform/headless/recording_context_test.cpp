/*
 * Draws on a RecordingContext and checks what it kept of the calls. Selections such as pen,
 * colour, mix and origin are current state, copied into each drawing call as it is made, so a
 * later change does not alter earlier records. The queries for texts, XOR strokes, clip box and
 * text size are answered without a real screen.
 */
#include "platform/headless/recording_context.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RecordingContext, KeepsEachCallWithTheStateOfItsMoment) {
  RecordingContext dc;
  const Pen red{PenStyle::Dot, 2, {255, 0, 0}};
  // Selecting a pen hands back the one it replaces, which is how the drawing code restores it
  // later.
  const Pen old = dc.select_pen(red);
  dc.set_background_colour({0, 0, 255});
  dc.line(1, 2, 3, 4);
  dc.select_pen(old);
  dc.rectangle({0, 0, 5, 5});

  ASSERT_EQ(dc.calls().size(), 2u);
  const DrawCall& first = dc.calls()[0];
  EXPECT_EQ(first.kind, DrawCall::Kind::Line);
  EXPECT_EQ(first.pen, red);
  EXPECT_EQ(first.background_colour, (Rgb{0, 0, 255}));
  EXPECT_EQ(first.points, (std::vector<Point>{{1, 2}, {3, 4}}));
  EXPECT_EQ(dc.calls()[1].pen, old);
}

TEST(RecordingContext, TextsOfOneColourJoinInDrawingOrder) {
  RecordingContext dc;
  dc.set_text_colour({255, 0, 0});
  dc.text(0, 0, "a");
  dc.set_text_colour({0, 255, 0});
  dc.text(5, 0, "b");
  dc.set_text_colour({255, 0, 0});
  dc.text(9, 0, "c");
  EXPECT_EQ(dc.text_in({255, 0, 0}), "ac");
  EXPECT_EQ(dc.text_in({0, 0, 255}), "");
}

TEST(RecordingContext, XorStrokeDrawnTwiceIsErased) {
  RecordingContext dc;
  dc.set_mix(Mix::Xor);
  dc.line(0, 0, 10, 10);
  EXPECT_EQ(dc.shown_xor().size(), 1u);
  dc.line(0, 0, 10, 10);
  EXPECT_TRUE(dc.shown_xor().empty());
  dc.set_mix(Mix::Copy);
  // A Copy stroke over the same place neither enters the XOR list nor toggles anything in it.
  dc.line(0, 0, 10, 10);
  EXPECT_TRUE(dc.shown_xor().empty());
}

TEST(RecordingContext, XorStrokeToggleComparesDevicePlaces) {
  RecordingContext dc;
  dc.set_mix(Mix::Xor);
  dc.set_viewport_origin({-100, 0});
  // Device x is logical x plus the origin: 100 - 100 = 0 and 110 - 100 = 10, the same pixels as
  // the second line draws with origin 0.
  dc.line(100, 0, 110, 0);
  dc.set_viewport_origin({0, 0});
  dc.line(0, 0, 10, 0);  // the same pixels: erased
  EXPECT_TRUE(dc.shown_xor().empty());
}

TEST(RecordingContext, ClipBoxFollowsOriginAndClip) {
  RecordingContext dc({200, 100, 0, 0, 96, 96, -1, false});
  EXPECT_EQ(dc.clip_box(), (Rect{0, 0, 200, 100}));
  dc.set_viewport_origin({-50, -20});
  // The box is given in logical coordinates, so the origin is subtracted: left 0 + 50 = 50, right
  // 200 + 50 = 250.
  EXPECT_EQ(dc.clip_box(), (Rect{50, 20, 250, 120}));
  dc.set_clip({0, 0, 100, 100});
  // The clip is logical too, and the box is its overlap with the visible area: right is min(250,
  // 100) = 100.
  EXPECT_EQ(dc.clip_box(), (Rect{50, 20, 100, 100}));
}

TEST(RecordingContext, TextSizeCountsHalfAndFullWidthCells) {
  RecordingContext dc;
  dc.select_font({"IPAGothic", 12, 400, 0});
  EXPECT_EQ(dc.text_size("ab"), (Size{12, 12}));
  // Half-width kana take 6 each at height 12, like Latin letters, although each is three bytes in
  // UTF-8. Width therefore goes by character, not by byte.
  EXPECT_EQ(dc.text_size("ｶﾅ"), (Size{12, 12}));
  EXPECT_EQ(dc.text_size("水深"), (Size{24, 12}));
}

}  // namespace
}  // namespace platform
