#pragma once

#include <optional>

#include "platform/draw_context.h"

namespace platform {

// The state half of a drawing context (selected objects, mixes, origin,
// clip), shared by every backend; a backend adds the drawing calls and
// reads the state when it draws.
class DrawState : public DrawContext {
 public:
  explicit DrawState(DeviceCaps caps) : caps_(caps) {}

  Pen select_pen(const Pen& pen) override { return swap(pen_, pen); }
  Brush select_brush(const Brush& brush) override { return swap(brush_, brush); }
  Font select_font(const Font& font) override { return swap(font_, font); }
  Mix set_mix(Mix mix) override { return swap(mix_, mix); }
  BackgroundMode set_background_mode(BackgroundMode mode) override { return swap(bk_mode_, mode); }
  Rgb set_background_colour(Rgb colour) override { return swap(bk_colour_, colour); }
  Rgb set_text_colour(Rgb colour) override { return swap(text_colour_, colour); }

  Pen pen() const override { return pen_; }
  Brush brush() const override { return brush_; }
  Font font() const override { return font_; }
  Mix mix() const override { return mix_; }
  BackgroundMode background_mode() const override { return bk_mode_; }
  Rgb background_colour() const override { return bk_colour_; }
  Rgb text_colour() const override { return text_colour_; }

  Point set_viewport_origin(Point origin) override { return swap(origin_, origin); }
  Point viewport_origin() const override { return origin_; }

  void set_clip(const Rect& box) override { clip_ = box; }
  void clear_clip() override { clip_.reset(); }
  Rect clip_box() const override;

  DeviceCaps caps() const override { return caps_; }

  // One line() a pair of points.
  void lines(std::span<const Point> ends) override;
  // One fill_rect or text() a stamp.
  void draw_stamps(const StampSheet& sheet) override;
  // One polyline() a polyline, one lines() the lines of a stroke of
  // separate lines and one line(x, y, x, y) a dot, the pen selected when
  // the colour changes.
  void draw_strokes(const StrokeSheet& sheet) override;

 protected:
  void set_caps(const DeviceCaps& caps) { caps_ = caps; }
  // A logical point on the device.
  Point to_device(Point p) const { return {p.x + origin_.x, p.y + origin_.y}; }
  Rect to_device(const Rect& r) const {
    return {r.left + origin_.x, r.top + origin_.y, r.right + origin_.x, r.bottom + origin_.y};
  }
  const std::optional<Rect>& clip() const { return clip_; }

 private:
  template <class T>
  static T swap(T& slot, const T& value) {
    T old = slot;
    slot = value;
    return old;
  }

  DeviceCaps caps_;
  Pen pen_{};
  Brush brush_ = Brush::solid({255, 255, 255});
  Font font_{};
  Mix mix_ = Mix::Copy;
  BackgroundMode bk_mode_ = BackgroundMode::Opaque;
  Rgb bk_colour_{255, 255, 255};
  Rgb text_colour_{};
  Point origin_{};
  std::optional<Rect> clip_;
};

// The width of a UTF-8 text in cells of half the glyph height: ASCII and
// half-width katakana take one cell, every other character two.
int half_width_cells(const std::string& utf8);

}  // namespace platform
