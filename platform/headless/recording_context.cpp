/*
 * Turns each drawing call into a DrawCall record instead of pixels. The drawing methods take a
 * snapshot of the context's state from start(), add their own geometry and hand the record to
 * keep(), which logs it and tracks the XOR strokes still visible. The queries filter or split that
 * log without changing it.
 */
#include "platform/headless/recording_context.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/pixel_image.h"

namespace platform {
namespace {

// Only these kinds toggle in keep(); fills, pixels, texts and images are logged but never enter
// the XOR list, whatever the mix.
bool strokes(DrawCall::Kind kind) {
  return kind == DrawCall::Kind::Line || kind == DrawCall::Kind::Polyline ||
         kind == DrawCall::Kind::Polygon || kind == DrawCall::Kind::Rectangle ||
         kind == DrawCall::Kind::Ellipse || kind == DrawCall::Kind::RoundRect;
}

}  // namespace

bool DrawCall::same_stroke(const DrawCall& other) const {
  // Device points, wide enough for a point at the edge of int shifted by
  // the origin.
  auto device = [](const DrawCall& c) {
    using Wide = std::pair<std::int64_t, std::int64_t>;
    const auto shifted = [&c](int x, int y) {
      return Wide{std::int64_t{x} + c.origin.x, std::int64_t{y} + c.origin.y};
    };
    std::vector<Wide> out;
    for (const Point& p : c.points) out.push_back(shifted(p.x, p.y));
    // Shapes given by a rectangle carry no points, so their two opposite corners take part in the
    // comparison instead.
    if (c.points.empty()) {
      out.push_back(shifted(c.rect.left, c.rect.top));
      out.push_back(shifted(c.rect.right, c.rect.bottom));
    }
    return out;
  };
  // The order of points counts: a line from A to B does not match one from B to A. Brush and
  // colours outside the pen are ignored.
  return kind == other.kind && pen == other.pen && corner == other.corner &&
         device(*this) == device(other);
}

RecordingContext::RecordingContext(DeviceCaps caps) : DrawState(caps) {}

std::vector<DrawCall> RecordingContext::calls_of(DrawCall::Kind kind) const {
  std::vector<DrawCall> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
               [kind](const DrawCall& c) { return c.kind == kind; });
  return out;
}

std::vector<DrawCall> RecordingContext::segments() const {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls_) {
    if (c.kind == DrawCall::Kind::Line) out.push_back(c);
    if (c.kind != DrawCall::Kind::Polyline) continue;
    // Three points give two segments; a polyline with fewer than two points gives none.
    for (std::size_t k = 1; k < c.points.size(); ++k) {
      DrawCall segment = c;
      segment.kind = DrawCall::Kind::Line;
      segment.points = {c.points[k - 1], c.points[k]};
      out.push_back(std::move(segment));
    }
  }
  return out;
}

std::string RecordingContext::text_in(Rgb colour) const {
  std::string out;
  for (const DrawCall& c : calls_)
    if (c.kind == DrawCall::Kind::Text && c.text_colour == colour) out += c.text;
  return out;
}

// Forgets the log and the visible XOR strokes together, but leaves the pen, font, origin and other
// drawing state as set.
void RecordingContext::clear() {
  calls_.clear();
  shown_xor_.clear();
}

// Copies the state by value, so a later change of pen or origin does not alter calls already
// recorded.
DrawCall RecordingContext::start(DrawCall::Kind kind) const {
  DrawCall c;
  c.kind = kind;
  c.pen = pen();
  c.brush = brush();
  c.font = font();
  c.mix = mix();
  c.background_mode = background_mode();
  c.background_colour = background_colour();
  c.text_colour = text_colour();
  c.origin = viewport_origin();
  return c;
}

// An XOR stroke drawn twice leaves shown_xor_ without it, and a third drawing puts it back, while
// calls_ holds all three. The list gets a copy because the record is still needed for the log,
// where it is moved last.
void RecordingContext::keep(DrawCall call) {
  if (call.mix == Mix::Xor && strokes(call.kind)) {
    auto it = std::find_if(shown_xor_.begin(), shown_xor_.end(),
                           [&](const DrawCall& c) { return c.same_stroke(call); });
    if (it != shown_xor_.end())
      shown_xor_.erase(it);
    else
      shown_xor_.push_back(call);
  }
  calls_.push_back(std::move(call));
}

void RecordingContext::line(int x1, int y1, int x2, int y2) {
  DrawCall c = start(DrawCall::Kind::Line);
  c.points = {{x1, y1}, {x2, y2}};
  keep(std::move(c));
}

void RecordingContext::polyline(const std::vector<Point>& points) {
  DrawCall c = start(DrawCall::Kind::Polyline);
  c.points = points;
  keep(std::move(c));
}

void RecordingContext::polygon(const std::vector<Point>& points) {
  DrawCall c = start(DrawCall::Kind::Polygon);
  c.points = points;
  keep(std::move(c));
}

void RecordingContext::rectangle(const Rect& r) {
  DrawCall c = start(DrawCall::Kind::Rectangle);
  c.rect = r;
  keep(std::move(c));
}

void RecordingContext::ellipse(const Rect& r) {
  DrawCall c = start(DrawCall::Kind::Ellipse);
  c.rect = r;
  keep(std::move(c));
}

void RecordingContext::round_rect(const Rect& r, int corner_width, int corner_height) {
  DrawCall c = start(DrawCall::Kind::RoundRect);
  c.rect = r;
  c.corner = {corner_width, corner_height};
  keep(std::move(c));
}

void RecordingContext::fill_rect(const Rect& r, Rgb colour) {
  DrawCall c = start(DrawCall::Kind::FillRect);
  c.rect = r;
  c.colour = colour;
  keep(std::move(c));
}

void RecordingContext::set_pixel(int x, int y, Rgb colour) {
  DrawCall c = start(DrawCall::Kind::Pixel);
  c.points = {{x, y}};
  c.colour = colour;
  keep(std::move(c));
}

void RecordingContext::text(int x, int y, const std::string& utf8) {
  DrawCall c = start(DrawCall::Kind::Text);
  c.points = {{x, y}};
  c.text = utf8;
  keep(std::move(c));
}

Size RecordingContext::text_size(const std::string& utf8) const {
  const int h = font().pixel_height;
  // Multiplies before halving, so odd heights lose at most one rounding: 3 cells at height 15 give
  // 45 / 2 = 22, not 3 * 7 = 21.
  return {half_width_cells(utf8) * h / 2, h};
}

void RecordingContext::draw_image(int x, int y, const PixelImage& image) {
  DrawCall c = start(DrawCall::Kind::Image);
  // Only the place and size of the image are kept, not its pixels; right and bottom are exclusive,
  // so width 10 at x = 5 gives right = 15.
  c.rect = {x, y, x + image.width, y + image.height};
  keep(std::move(c));
}

}  // namespace platform
