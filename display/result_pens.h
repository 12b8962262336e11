#pragma once
// The palette indices and the pen scope of the result layers.

#include "platform/draw_context.h"
#include "platform/draw_scope.h"
#include "display/screen_draw.h"

namespace result_pens {

inline constexpr int kBlack = 0, kMagenta = 3, kGreen = 4, kCyan = 5, kYellow = 6, kWhite = 7;

// A solid 1-pixel pen of a palette colour, selected only when the colour
// changes, and a mix; the previous pen and mix are back when the scope ends.
class PenKeeper {
 public:
  PenKeeper(platform::DrawContext& dc, platform::Mix mix) : scope_(dc, {.mix = mix}) {}
  void Colour(int index) {
    if (index == current_) return;
    current_ = index;
    scope_.pen({platform::PenStyle::Solid, 1, ddsp_chclr(index)});
  }

 private:
  platform::DrawScope scope_;
  int current_ = -1;
};

}  // namespace result_pens
