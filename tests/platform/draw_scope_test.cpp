/*
 * Checks that a DrawScope selects parts of the drawing state and puts them back when it is
 * destroyed. A State holds optional parts, and those given to the scope, at construction or later
 * through its setters, are the ones restored. Inner blocks end the lifetime of the scope, so the
 * checks after them see the restored context.
 */
#include "platform/draw_scope.h"

#include <gtest/gtest.h>

#include "platform/headless/recording_context.h"

namespace {

using platform::BackgroundMode;
using platform::Brush;
using platform::DrawScope;
using platform::Font;
using platform::Mix;
using platform::Pen;
using platform::PenStyle;
using platform::Rgb;

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

// Sets all seven parts, so that comparing with it or dereferencing its members is valid for each
// of them.
DrawScope::State every_part() {
  return {Pen{PenStyle::Dot, 3, kRed}, Brush::solid(kBlue),     Mix::Xor,
          BackgroundMode::Transparent, kGreen, Font{"face", 20, 700, 900}, kBlue};
}

// An empty optional never equals a value, so the expected state must have all its parts set.
void expect_same_state(const platform::DrawContext& a, const DrawScope::State& b) {
  EXPECT_EQ(a.pen(), b.pen);
  EXPECT_EQ(a.brush(), b.brush);
  EXPECT_EQ(a.mix(), b.mix);
  EXPECT_EQ(a.background_mode(), b.background_mode);
  EXPECT_EQ(a.background_colour(), b.background_colour);
  EXPECT_EQ(a.font(), b.font);
  EXPECT_EQ(a.text_colour(), b.text_colour);
}

TEST(DrawScope, EveryPartSetThroughTheScopeIsSelectedInsideAndPutBackAfter) {
  platform::RecordingContext dc;
  // Taken before the scope exists, as the reference for the state after it.
  const DrawScope::State before = DrawScope::current(dc);
  {
    const DrawScope scope(dc, every_part());
    expect_same_state(dc, every_part());
  }
  expect_same_state(dc, before);
}

TEST(DrawScope, APartSetTwiceComesBackAsItWasBeforeTheFirstTime) {
  platform::RecordingContext dc;
  const Pen original = dc.pen();
  {
    DrawScope scope(dc, {.pen = Pen{PenStyle::Solid, 1, kRed}});
    // The second pen must not replace the saved one; otherwise the solid red pen of the
    // constructor would come back instead of the original.
    scope.pen({PenStyle::Dash, 2, kBlue});
    EXPECT_EQ(dc.pen(), (Pen{PenStyle::Dash, 2, kBlue}));
    // The brush was not given to the constructor, so its old value has to be saved at this call.
    scope.brush(Brush::hollow());
  }
  EXPECT_EQ(dc.pen(), original);
  EXPECT_EQ(dc.brush(), Brush::solid({255, 255, 255}));
}

TEST(DrawScope, PartsSetOnTheContextDirectlyStayAsLeft) {
  platform::RecordingContext dc;
  {
    // Only the mix is given, so only the mix is restored. The colour and pen set below bypass the
    // scope and outlast it.
    const DrawScope scope(dc, {.mix = Mix::Xor});
    dc.set_background_colour(kGreen);
    dc.select_pen({PenStyle::Dot, 1, kRed});
  }
  EXPECT_EQ(dc.mix(), Mix::Copy);
  EXPECT_EQ(dc.background_colour(), kGreen);
  EXPECT_EQ(dc.pen(), (Pen{PenStyle::Dot, 1, kRed}));
}

TEST(DrawScope, AScopeOfTheCurrentStatePutsBackWhateverIsSelectedInside) {
  platform::RecordingContext dc;
  const DrawScope::State before = DrawScope::current(dc);
  {
    // Passing the current state changes nothing on the context but makes the scope save all the
    // parts. Later direct changes are then undone as well, unlike in the test above. The scope
    // needs a name, since an unnamed temporary would end with this statement.
    const DrawScope keep(dc, DrawScope::current(dc));
    const DrawScope::State inside = every_part();
    dc.select_pen(*inside.pen);
    dc.select_brush(*inside.brush);
    dc.set_mix(*inside.mix);
    dc.set_background_mode(*inside.background_mode);
    dc.set_background_colour(*inside.background_colour);
    dc.select_font(*inside.font);
    dc.set_text_colour(*inside.text_colour);
  }
  expect_same_state(dc, before);
}

}  // namespace
