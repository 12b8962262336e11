#pragma once

#include <optional>

#include "platform/draw_context.h"

namespace platform {

// Drawing state selected for the life of a scope. Each part set through
// the scope (at construction or later) is put back, when the scope ends,
// as it was before the scope first set it; parts set on the context
// directly stay as they are left.
//
//   DrawScope xor_pen(dc, {.pen = Pen{PenStyle::Solid, 1, grey}, .mix = Mix::Xor});
class DrawScope {
 public:
  // The parts to select; an empty one is left alone.
  struct State {
    std::optional<Pen> pen = std::nullopt;
    std::optional<Brush> brush = std::nullopt;
    std::optional<Mix> mix = std::nullopt;
    std::optional<BackgroundMode> background_mode = std::nullopt;
    std::optional<Rgb> background_colour = std::nullopt;
    std::optional<Font> font = std::nullopt;
    std::optional<Rgb> text_colour = std::nullopt;
  };

  explicit DrawScope(DrawContext& dc) : dc_(dc) {}
  DrawScope(DrawContext& dc, const State& state);
  ~DrawScope();
  DrawScope(const DrawScope&) = delete;
  DrawScope& operator=(const DrawScope&) = delete;

  // Every part of the context as it is now: a scope made with it puts the
  // whole state back, whatever the code inside selects on the context.
  static State current(const DrawContext& dc);

  void select(const State& state);
  void pen(const Pen& pen) { select({.pen = pen}); }
  void brush(const Brush& brush) { select({.brush = brush}); }
  void mix(Mix mix) { select({.mix = mix}); }
  void background_mode(BackgroundMode mode) { select({.background_mode = mode}); }
  void background_colour(Rgb colour) { select({.background_colour = colour}); }
  void font(const Font& font) { select({.font = font}); }
  void text_colour(Rgb colour) { select({.text_colour = colour}); }

 private:
  DrawContext& dc_;
  // The value each part had before the scope first set it.
  State saved_;
};

}  // namespace platform
