#pragma once
// The palette indices and the pen scope of the result layers.

#include "platform/draw_context.h"
#include "display/screen_draw.h"

namespace result_pens {

inline constexpr int kBlack = 0, kMagenta = 3, kGreen = 4, kCyan = 5, kYellow = 6, kWhite = 7;

// A solid 1-pixel pen of a palette colour, selected only when the colour
// changes, and a mix; the previous pen and mix are back when the scope ends.
class PenKeeper {
 public:
  PenKeeper(platform::DrawContext& dc, platform::Mix mix) : dc_(dc), pen_(dc.pen()), mix_(dc.set_mix(mix)) {}
  PenKeeper(const PenKeeper&) = delete;
  PenKeeper& operator=(const PenKeeper&) = delete;
  ~PenKeeper() {
    dc_.select_pen(pen_);
    dc_.set_mix(mix_);
  }
  void Colour(int index) {
    if (index == current_) return;
    current_ = index;
    dc_.select_pen({platform::PenStyle::Solid, 1, ddsp_chclr(index)});
  }

 private:
  platform::DrawContext& dc_;
  platform::Pen pen_;
  platform::Mix mix_;
  int current_ = -1;
};

}  // namespace result_pens
