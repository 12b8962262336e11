#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw_state.h"

namespace platform {

// A drawing context that draws nothing and sums up what it is asked to
// draw: every call with its coordinates and the state it draws with (pen,
// brush, font, mixes, colours, origin, clip) goes into one fingerprint.
// Two paints that make the same calls give the same fingerprint; a call
// added, left out or drawn otherwise changes it (but for a collision of
// the 64-bit hash).
class FingerprintContext final : public DrawState {
 public:
  explicit FingerprintContext(DeviceCaps caps) : DrawState(caps) {}

  std::uint64_t fingerprint() const { return hash_; }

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
  enum class Call : int { Line, Polyline, Polygon, Rectangle, Ellipse, RoundRect, FillRect, Pixel, Text, Image };
  // A call of `kind`, with the whole state of the context.
  void begin(Call kind);
  void mix_in(std::int64_t value);
  void mix_in(Point p) {
    mix_in(p.x);
    mix_in(p.y);
  }
  void mix_in(const Rect& r);
  void mix_in(Rgb c) { mix_in((c.r << 16) | (c.g << 8) | c.b); }

  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace platform
