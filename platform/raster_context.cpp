#include "platform/raster_context.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/segment_clip.h"

namespace platform {

RasterContext::RasterContext(PixelImage& image)
    : DrawState(DeviceCaps{image.width, image.height, 0, 0, 96, 96, -1, false}), image_(image) {}

Rect RasterContext::reach() const {
  Rect r{0, 0, image_.width, image_.height};
  if (clip()) {
    const Rect c = to_device(*clip());
    r = {std::max(r.left, c.left), std::max(r.top, c.top), std::min(r.right, c.right), std::min(r.bottom, c.bottom)};
  }
  return r;
}

namespace {

bool inside(const Rect& r, Point p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

std::uint32_t* row_of(PixelImage& image, int y) {
  return image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
}

// Cuts the segment a-b to the box (a margin of one pixel around it), so
// that a line far beyond the image is not walked pixel by pixel; false
// when nothing of it lies in the box. A segment with both ends in the box
// is left as it is.
bool clip_to(const Rect& box, Point& a, Point& b) {
  double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  const int code = clip_segment(&x1, &y1, &x2, &y2, box.left - 1.0, box.top - 1.0, box.right + 1.0, box.bottom + 1.0);
  if (code < 0) return false;
  if (code & 1) a = {static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))};
  if (code & 2) b = {static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2))};
  return true;
}

// Calls plot(x, y) for every pixel of Bresenham's line from a up to but
// not including b; each lies within the box of a and b.
template <class Plot>
void for_each_line_pixel(Point a, Point b, Plot plot) {
  int x = a.x, y = a.y;
  const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  while (!(x == b.x && y == b.y)) {
    plot(x, y);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace

void RasterContext::fill_device(Rect r, std::uint32_t pixel, const Rect& bound) {
  r = {std::max(r.left, bound.left), std::max(r.top, bound.top), std::min(r.right, bound.right),
       std::min(r.bottom, bound.bottom)};
  if (r.left >= r.right || r.top >= r.bottom) return;
  // A wide fill (an erase) copies its first row into the others.
  constexpr int kCopiedWidth = 64;
  const bool copied = r.width() >= kCopiedWidth;
  const std::uint32_t* first = row_of(image_, r.top) + r.left;
  for (int y = r.top; y < r.bottom; ++y) {
    std::uint32_t* row = row_of(image_, y);
    if (copied && y > r.top)
      std::copy(first, first + r.width(), row + r.left);
    else
      std::fill(row + r.left, row + r.right, pixel);
  }
}

void RasterContext::stroke_device(Point a, Point b, Stroke stroke, const Rect& bound) {
  if (a == b) return;  // cut or not, no pixel
  const bool ends_within = inside(bound, a) && inside(bound, b);
  if (!ends_within && !clip_to(bound, a, b)) return;
  std::uint32_t* const pixels = image_.pixels.data();
  const auto width = static_cast<std::size_t>(image_.width);
  const std::uint32_t xor_bits = stroke.pixel & 0x00FFFFFFu;
  const auto plot = [&](int x, int y) {
    std::uint32_t& p = pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)];
    p = stroke.xor_mix ? (p ^ xor_bits) : stroke.pixel;
  };
  // The line keeps to the box of its ends: within reach when they are.
  if (ends_within || (inside(bound, a) && inside(bound, b))) {
    for_each_line_pixel(a, b, plot);
  } else {
    for_each_line_pixel(a, b, [&](int x, int y) {
      if (inside(bound, {x, y})) plot(x, y);
    });
  }
}

// Even-odd fill of the pixels whose centres lie inside: each row meets
// the edges that cross its centre line, kept in a list as the rows go
// down.
void RasterContext::fill_polygon_device(const std::vector<Point>& points, std::uint32_t pixel, const Rect& bound) {
  if (points.size() < 3) return;
  Rect box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points) box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                                       std::max(box.bottom, p.y)};
  // A row's spans run from the rounded first crossing, at or right of the
  // leftmost point, to the rounded last, at or left of the rightmost.
  if (box.right <= bound.left || box.left >= bound.right) return;
  const int top = std::max(box.top, bound.top), bottom = std::min(box.bottom, bound.bottom - 1);
  if (top > bottom) return;
  edges_.clear();
  for (std::size_t k = 0; k < points.size(); ++k) {
    const Point a = points[k], b = points[(k + 1) % points.size()];
    if (a.y != b.y) edges_.push_back({a, b, std::min(a.y, b.y), std::max(a.y, b.y)});
  }
  std::sort(edges_.begin(), edges_.end(), [](const Edge& l, const Edge& r) { return l.top < r.top; });
  active_edges_.clear();
  std::size_t next = 0;
  for (int y = top; y <= bottom; ++y) {
    std::erase_if(active_edges_, [y](const Edge& e) { return e.bottom <= y; });
    for (; next < edges_.size() && edges_[next].top <= y; ++next)
      if (edges_[next].bottom > y) active_edges_.push_back(edges_[next]);
    if (active_edges_.empty() && next == edges_.size()) break;
    fill_row_crossings(y, pixel, bound);
  }
}

// Fills row y between the crossings of the active edges, taken in pairs
// from the left.
void RasterContext::fill_row_crossings(int y, std::uint32_t pixel, const Rect& bound) {
  const double yc = y + 0.5;
  crossings_.resize(active_edges_.size());
  for (std::size_t k = 0; k < active_edges_.size(); ++k) {
    const Edge& e = active_edges_[k];
    crossings_[k] = e.a.x + (yc - e.a.y) * (e.b.x - e.a.x) / static_cast<double>(e.b.y - e.a.y);
  }
  if (crossings_.size() == 2) {
    if (crossings_[1] < crossings_[0]) std::swap(crossings_[0], crossings_[1]);
  } else {
    std::sort(crossings_.begin(), crossings_.end());
  }
  std::uint32_t* const row = row_of(image_, y);
  for (std::size_t k = 0; k + 1 < crossings_.size(); k += 2) {
    const int from = std::max(static_cast<int>(std::ceil(crossings_[k] - 0.5)), bound.left);
    const int to = std::min(static_cast<int>(std::ceil(crossings_[k + 1] - 0.5)), bound.right);
    if (from < to) std::fill(row + from, row + to, pixel);
  }
}

void RasterContext::line(int x1, int y1, int x2, int y2) {
  if (pen().style == PenStyle::Null) return;
  stroke_device(to_device(Point{x1, y1}), to_device(Point{x2, y2}),
                {PixelImage::pixel_of(pen().colour), mix() == Mix::Xor}, reach());
}

void RasterContext::polyline(const std::vector<Point>& points) {
  if (points.size() < 2 || pen().style == PenStyle::Null) return;
  const Stroke stroke{PixelImage::pixel_of(pen().colour), mix() == Mix::Xor};
  const Rect bound = reach();
  for (std::size_t k = 1; k < points.size(); ++k)
    stroke_device(to_device(points[k - 1]), to_device(points[k]), stroke, bound);
}

void RasterContext::polygon(const std::vector<Point>& points) {
  device_points_.clear();
  for (const Point& p : points) device_points_.push_back(to_device(p));
  const Rect bound = reach();
  if (const Brush b = brush(); b.kind == BrushKind::Solid)
    fill_polygon_device(device_points_, PixelImage::pixel_of(b.colour), bound);
  if (pen().style == PenStyle::Null) return;
  const Stroke stroke{PixelImage::pixel_of(pen().colour), mix() == Mix::Xor};
  for (std::size_t k = 0; k < device_points_.size(); ++k)
    stroke_device(device_points_[k], device_points_[(k + 1) % device_points_.size()], stroke, bound);
}

void RasterContext::rectangle(const Rect& r) {
  polygon({{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}});
}

void RasterContext::ellipse(const Rect& r) {
  constexpr int kSteps = 48;
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  const double rx = r.width() / 2.0, ry = r.height() / 2.0;
  std::vector<Point> ring;
  for (int k = 0; k < kSteps; ++k) {
    const double t = 2.0 * std::numbers::pi * k / kSteps;
    ring.push_back({static_cast<int>(std::lround(cx + rx * std::cos(t))), static_cast<int>(std::lround(cy + ry * std::sin(t)))});
  }
  polygon(ring);
}

void RasterContext::round_rect(const Rect& r, int, int) { rectangle(r); }

void RasterContext::fill_rect(const Rect& r, Rgb colour) {
  fill_device(to_device(r), PixelImage::pixel_of(colour), reach());
}

void RasterContext::set_pixel(int x, int y, Rgb colour) {
  const Point p = to_device(Point{x, y});
  if (inside(reach(), p)) row_of(image_, p.y)[p.x] = PixelImage::pixel_of(colour);
}

void RasterContext::text(int, int, const std::string&) {}

Size RasterContext::text_size(const std::string& utf8) const {
  const int h = font().pixel_height;
  return {half_width_cells(utf8) * h / 2, h};
}

// The image's rows copied where they lie within reach.
void RasterContext::draw_image(int x, int y, const PixelImage& image) {
  const Point at = to_device(Point{x, y});
  const Rect bound = reach();
  const auto low = [](int from, int limit) { return static_cast<int>(std::max<long long>(from, limit)); };
  const auto high = [](int from, int size, int limit) {
    return static_cast<int>(std::min<long long>(static_cast<long long>(from) + size, limit));
  };
  const int left = low(at.x, bound.left), right = high(at.x, image.width, bound.right);
  const int top = low(at.y, bound.top), bottom = high(at.y, image.height, bound.bottom);
  if (left >= right) return;
  for (int row = top; row < bottom; ++row) {
    const std::uint32_t* source = image.pixels.data() + static_cast<std::size_t>(row - at.y) *
                                                            static_cast<std::size_t>(image.width);
    std::copy(source + (left - at.x), source + (right - at.x), row_of(image_, row) + left);
  }
}

}  // namespace platform
