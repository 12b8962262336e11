#pragma once

#include <string>
#include <vector>

#include "platform/draw_context.h"

namespace platform {

// Many small marks and short texts drawn in one call, in the order given:
// a layer of thousands of labels (the values of a map at every mesh node)
// that a backend may draw faster than one call each. The picture is the
// one fill_rect and text() would give called for each stamp in turn, the
// texts on a transparent background in the font of their entry.
struct StampSheet {
  // A text that stamps refer to by index: UTF-8 in a font.
  struct Text {
    std::string utf8;
    Font font;
  };
  // A filled rectangle (text -1: its top-left corner at `at`, `size`
  // pixels) or a text (its first cell's top-left corner at `at`).
  struct Stamp {
    Point at;
    int text = -1;
    Size size{};
    Rgb colour{};
  };

  std::vector<Text> texts;
  std::vector<Stamp> stamps;

  void add_rect(Point at, Size size, Rgb colour) { stamps.push_back({at, -1, size, colour}); }
  void add_text(Point at, int text, Rgb colour) { stamps.push_back({at, text, {}, colour}); }
};

}  // namespace platform
