// The fingerprint of a paint: the same calls with the same state give the
// same fingerprint, and a call moved, left out, added or drawn in another
// colour, mix or clip gives another.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/fingerprint_context.h"

namespace platform {
namespace {

std::uint64_t fingerprint_of(const std::function<void(DrawContext&)>& draw) {
  FingerprintContext dc({800, 600, 0, 0, 96, 96, -1, false});
  dc.set_viewport_origin({-100, -50});
  draw(dc);
  return dc.fingerprint();
}

// A small paint; `change` alters one thing of it.
void paint(DrawContext& dc, const std::string& change) {
  dc.fill_rect({0, 0, 800, 600}, {0, 0, 0});
  dc.select_pen({PenStyle::Solid, 1, change == "colour" ? Rgb{255, 0, 0} : Rgb{255, 255, 255}});
  if (change == "mix") dc.set_mix(Mix::Xor);
  if (change == "clip") dc.set_clip({0, 0, 300, 200});
  dc.line(10, 10, change == "moved" ? 41 : 40, 30);
  if (change != "left out") dc.lines(std::vector<Point>{{1, 1}, {5, 5}, {7, 7}, {7, 7}});
  dc.select_font({"ＭＳ ゴシック", 12, 400, 0});
  dc.text(50, 60, change == "text" ? "0.51" : "0.50");
  if (change == "added") dc.set_pixel(3, 4, {0, 255, 0});
}

TEST(FingerprintContext, TheSameCallsGiveTheSameFingerprintAndAnyChangeAnother) {
  const std::uint64_t same = fingerprint_of([](DrawContext& dc) { paint(dc, ""); });
  EXPECT_EQ(fingerprint_of([](DrawContext& dc) { paint(dc, ""); }), same);
  for (const std::string change : {"colour", "mix", "clip", "moved", "left out", "text", "added"})
    EXPECT_NE(fingerprint_of([&change](DrawContext& dc) { paint(dc, change); }), same) << change;
}

}  // namespace
}  // namespace platform
