#pragma once

#include <string>
#include <vector>

#include "platform/draw_state.h"

namespace platform {

// One drawing call as a recorder keeps it: what was drawn, in logical
// units, with the whole state of the context at that moment.
struct DrawCall {
  enum class Kind { Line, Polyline, Polygon, Rectangle, Ellipse, RoundRect, FillRect, Pixel, Text, Image };
  Kind kind = Kind::Line;
  std::vector<Point> points;  // line ends, polyline and polygon corners, pixel, text anchor
  Rect rect{};                // rectangle, ellipse, round-rect, fill, image
  Size corner{};              // round-rect corner ellipse
  Rgb colour{};               // fill and pixel colour
  std::string text;           // UTF-8
  Pen pen{};
  Brush brush{};
  Font font{};
  Mix mix = Mix::Copy;
  BackgroundMode background_mode = BackgroundMode::Opaque;
  Rgb background_colour{};
  Rgb text_colour{};
  Point origin{};

  // Same shape at the same device place with the same pen.
  bool same_stroke(const DrawCall& other) const;
};

// A drawing context for tests: keeps every call with its state. XOR
// strokes toggle: drawing the same one again takes it off the list of
// shown XOR strokes, as it erases it from a real screen.
class RecordingContext final : public DrawState {
 public:
  explicit RecordingContext(DeviceCaps caps = {1000, 800, 264, 211, 96, 96, -1, false});

  const std::vector<DrawCall>& calls() const { return calls_; }
  // The XOR strokes that are on the screen now.
  const std::vector<DrawCall>& shown_xor() const { return shown_xor_; }
  // The calls of one kind, in drawing order.
  std::vector<DrawCall> calls_of(DrawCall::Kind kind) const;
  // The segments the lines and polylines stroke, each as a line with the
  // state of its call, in drawing order.
  std::vector<DrawCall> segments() const;
  // The texts drawn in one text colour, joined in drawing order.
  std::string text_in(Rgb colour) const;
  void clear();
  using DrawState::set_caps;

  void line(int x1, int y1, int x2, int y2) override;
  void polyline(const std::vector<Point>& points) override;
  void polygon(const std::vector<Point>& points) override;
  void rectangle(const Rect& r) override;
  void ellipse(const Rect& r) override;
  void round_rect(const Rect& r, int corner_width, int corner_height) override;
  void fill_rect(const Rect& r, Rgb colour) override;
  void set_pixel(int x, int y, Rgb colour) override;
  void text(int x, int y, const std::string& utf8) override;
  Size text_size(const std::string& utf8) const override;
  void draw_image(int x, int y, const PixelImage& image) override;

 private:
  DrawCall start(DrawCall::Kind kind) const;
  void keep(DrawCall call);

  std::vector<DrawCall> calls_;
  std::vector<DrawCall> shown_xor_;
};

}  // namespace platform
