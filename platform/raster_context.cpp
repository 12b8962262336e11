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

void RasterContext::fill_device(Rect r, std::uint32_t pixel) {
  const Rect bound = reach();
  r = {std::max(r.left, bound.left), std::max(r.top, bound.top), std::min(r.right, bound.right),
       std::min(r.bottom, bound.bottom)};
  if (r.left >= r.right || r.top >= r.bottom) return;
  for (int y = r.top; y < r.bottom; ++y) {
    std::uint32_t* row = image_.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width);
    std::fill(row + r.left, row + r.right, pixel);
  }
}

void RasterContext::plot_device(int x, int y, std::uint32_t pixel, bool xor_mix) {
  const Rect bound = reach();
  if (x < bound.left || x >= bound.right || y < bound.top || y >= bound.bottom) return;
  std::uint32_t& p = image_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) +
                                   static_cast<std::size_t>(x)];
  p = xor_mix ? (p ^ (pixel & 0x00FFFFFFu)) : pixel;
}

namespace {

// Cuts the segment a-b to the box (a margin of one pixel around it), so
// that a line far beyond the image is not walked pixel by pixel; false
// when nothing of it lies in the box.
bool clip_to(const Rect& box, Point& a, Point& b) {
  double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  const int code = clip_segment(&x1, &y1, &x2, &y2, box.left - 1.0, box.top - 1.0, box.right + 1.0, box.bottom + 1.0);
  if (code < 0) return false;
  if (code & 1) a = {static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))};
  if (code & 2) b = {static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2))};
  return true;
}

}  // namespace

// Bresenham's line from a up to but not including b.
void RasterContext::stroke_device(Point a, Point b) {
  if (pen().style == PenStyle::Null) return;
  if (!clip_to(reach(), a, b)) return;
  const std::uint32_t pixel = PixelImage::pixel_of(pen().colour);
  const bool xor_mix = mix() == Mix::Xor;
  int x = a.x, y = a.y;
  const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  while (!(x == b.x && y == b.y)) {
    plot_device(x, y, pixel, xor_mix);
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

// Even-odd fill of the pixels whose centres lie inside.
void RasterContext::fill_polygon_device(const std::vector<Point>& points, std::uint32_t pixel) {
  if (points.size() < 3) return;
  int top = points[0].y, bottom = points[0].y;
  for (const Point& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const Rect bound = reach();
  top = std::max(top, bound.top);
  bottom = std::min(bottom, bound.bottom - 1);
  std::vector<double> crossings;
  for (int y = top; y <= bottom; ++y) {
    const double yc = y + 0.5;
    crossings.clear();
    for (std::size_t k = 0; k < points.size(); ++k) {
      const Point a = points[k], b = points[(k + 1) % points.size()];
      if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y))
        crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const int from = static_cast<int>(std::ceil(crossings[k] - 0.5));
      const int to = static_cast<int>(std::ceil(crossings[k + 1] - 0.5));
      fill_device({from, y, to, y + 1}, pixel);
    }
  }
}

void RasterContext::line(int x1, int y1, int x2, int y2) { stroke_device(to_device(Point{x1, y1}), to_device(Point{x2, y2})); }

void RasterContext::polyline(const std::vector<Point>& points) {
  for (std::size_t k = 1; k < points.size(); ++k) stroke_device(to_device(points[k - 1]), to_device(points[k]));
}

void RasterContext::polygon(const std::vector<Point>& points) {
  std::vector<Point> device;
  device.reserve(points.size());
  for (const Point& p : points) device.push_back(to_device(p));
  if (brush().kind == BrushKind::Solid) fill_polygon_device(device, PixelImage::pixel_of(brush().colour));
  for (std::size_t k = 0; k < device.size(); ++k) stroke_device(device[k], device[(k + 1) % device.size()]);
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

void RasterContext::fill_rect(const Rect& r, Rgb colour) { fill_device(to_device(r), PixelImage::pixel_of(colour)); }

void RasterContext::set_pixel(int x, int y, Rgb colour) {
  const Point p = to_device(Point{x, y});
  plot_device(p.x, p.y, PixelImage::pixel_of(colour), false);
}

void RasterContext::text(int, int, const std::string&) {}

Size RasterContext::text_size(const std::string& utf8) const {
  const int h = font().pixel_height;
  return {half_width_cells(utf8) * h / 2, h};
}

void RasterContext::draw_image(int x, int y, const PixelImage& image) {
  const Point at = to_device(Point{x, y});
  for (int row = 0; row < image.height; ++row)
    for (int col = 0; col < image.width; ++col) {
      const std::uint32_t p = image.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) +
                                           static_cast<std::size_t>(col)];
      plot_device(at.x + col, at.y + row, p, false);
    }
}

}  // namespace platform
