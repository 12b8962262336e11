/*
 * Reduces a sequence of drawing calls to one 64-bit hash. Each drawing call first runs begin(),
 * which mixes in the kind of call and the current drawing state, then mixes in its own arguments.
 * Everything ends in the 64-bit mix_in, which updates hash_, so the order of calls counts too. A
 * state change alone leaves the hash as it is until something is drawn.
 */
#include "platform/fingerprint_context.h"

#include "platform/pixel_image.h"

namespace platform {

void FingerprintContext::mix_in(std::int64_t value) {
  // FNV-1a a value at a time, its high half folded back in.
  hash_ = (hash_ ^ static_cast<std::uint64_t>(value)) * 1099511628211ull;
  // The multiplication carries only upwards; without this fold the high bits would never reach the
  // low ones.
  hash_ ^= hash_ >> 32;
}

void FingerprintContext::mix_in(const Rect& r) {
  mix_in(Point{r.left, r.top});
  mix_in(Point{r.right, r.bottom});
}

// The whole state goes in whether or not the call uses it, so another font changes the fingerprint
// of a plain line. Reordering these steps changes every fingerprint.
void FingerprintContext::begin(Call kind) {
  mix_in(static_cast<int>(kind));
  const Pen p = pen();
  mix_in(static_cast<int>(p.style));
  mix_in(p.width);
  mix_in(p.colour);
  const Brush b = brush();
  mix_in(static_cast<int>(b.kind));
  mix_in(b.colour);
  mix_in(static_cast<int>(b.hatch));
  const Font f = font();
  for (const char c : f.face) mix_in(c);
  mix_in(f.pixel_height);
  mix_in(f.weight);
  mix_in(f.escapement_tenths);
  mix_in(static_cast<int>(mix()));
  mix_in(static_cast<int>(background_mode()));
  mix_in(background_colour());
  mix_in(text_colour());
  mix_in(viewport_origin());
  mix_in(clip_box());
}

void FingerprintContext::line(int x1, int y1, int x2, int y2) {
  begin(Call::Line);
  mix_in(Point{x1, y1});
  mix_in(Point{x2, y2});
}

void FingerprintContext::polyline(const std::vector<Point>& points) {
  begin(Call::Polyline);
  for (const Point& p : points) mix_in(p);
}

void FingerprintContext::polygon(const std::vector<Point>& points) {
  begin(Call::Polygon);
  for (const Point& p : points) mix_in(p);
}

void FingerprintContext::rectangle(const Rect& r) {
  begin(Call::Rectangle);
  mix_in(r);
}

void FingerprintContext::ellipse(const Rect& r) {
  begin(Call::Ellipse);
  mix_in(r);
}

void FingerprintContext::round_rect(const Rect& r, int corner_width, int corner_height) {
  begin(Call::RoundRect);
  mix_in(r);
  mix_in(Point{corner_width, corner_height});
}

void FingerprintContext::fill_rect(const Rect& r, Rgb colour) {
  begin(Call::FillRect);
  mix_in(r);
  mix_in(colour);
}

void FingerprintContext::set_pixel(int x, int y, Rgb colour) {
  begin(Call::Pixel);
  mix_in(Point{x, y});
  mix_in(colour);
}

void FingerprintContext::text(int x, int y, const std::string& utf8) {
  begin(Call::Text);
  mix_in(Point{x, y});
  for (const char c : utf8) mix_in(c);
}

// Measuring leaves the hash alone. Multiplying before halving keeps odd cell counts: 3 cells at
// height 15 give 45 / 2 = 22, not 21.
Size FingerprintContext::text_size(const std::string& utf8) const {
  const int h = font().pixel_height;
  return {half_width_cells(utf8) * h / 2, h};
}

void FingerprintContext::draw_image(int x, int y, const PixelImage& image) {
  begin(Call::Image);
  mix_in(Point{x, y});
  // The size tells apart images with equal pixels in another shape, such as 2x3 and 3x2.
  mix_in(Point{image.width, image.height});
  for (const std::uint32_t pixel : image.pixels) mix_in(pixel);
}

}  // namespace platform
