// The drawing context on an image in memory paints the same pixels as the
// plain rasterizer it was sped up from, kept here as it was: a fill, its
// outline and lines, row by row and pixel by pixel with a bounds check on
// every pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/raster_context.h"
#include "platform/segment_clip.h"

namespace {

using platform::PixelImage;
using platform::Point;
using platform::Rect;
using platform::Rgb;

// The plain rasterizer, drawing in device pixels within `bound`.
class PlainRaster {
 public:
  // The bound must lie within the image or be empty, because at() itself checks nothing.
  PlainRaster(PixelImage& image, Rect bound) : image_(image), bound_(bound) {}

  void fill_device(Rect r, std::uint32_t pixel) {
    r = {std::max(r.left, bound_.left), std::max(r.top, bound_.top), std::min(r.right, bound_.right),
         std::min(r.bottom, bound_.bottom)};
    if (r.left >= r.right || r.top >= r.bottom) return;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) at(x, y) = pixel;
  }

  void plot_device(int x, int y, std::uint32_t pixel, bool xor_mix) {
    if (x < bound_.left || x >= bound_.right || y < bound_.top || y >= bound_.bottom) return;
    std::uint32_t& p = at(x, y);
    // XOR changes the three colour bytes only and keeps the top byte, so a second XOR with the
    // same pixel restores the old value. A plain copy replaces the top byte too.
    p = xor_mix ? (p ^ (pixel & 0x00FFFFFFu)) : pixel;
  }

  // Bresenham's line from a up to but not including b, cut first to the
  // bound with a margin of one pixel.
  void stroke_device(Point a, Point b, std::uint32_t pixel, bool xor_mix) {
    double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
    // As used here, a negative code means that nothing of the segment is left, bit 1 that the
    // start was moved and bit 2 that the end was. An end that was not moved keeps its exact
    // integer coordinates.
    const int code = platform::clip_segment(&x1, &y1, &x2, &y2, bound_.left - 1.0, bound_.top - 1.0, bound_.right + 1.0,
                                            bound_.bottom + 1.0);
    if (code < 0) return;
    if (code & 1) a = {static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))};
    if (code & 2) b = {static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2))};
    int x = a.x, y = a.y;
    // Works on the cut ends. Uncut ones at plus and minus 1000000000 would give dx = 2000000000,
    // and 2 * err below would overflow.
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    // Stops before b, so a line whose ends are equal paints nothing. From (0, 0) to (3, 1), dx =
    // 3, dy = -1 and err starts at 2; the pixels painted are (0, 0), (1, 0) and (2, 1).
    while (!(x == b.x && y == b.y)) {
      plot_device(x, y, pixel, xor_mix);
      // Both tests use the value from before either step, so that one round can move in x and y
      // together.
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

  // Even-odd fill of the pixels whose centres lie inside: every edge is
  // met on every row.
  void fill_polygon_device(const std::vector<Point>& points, std::uint32_t pixel) {
    if (points.size() < 3) return;
    int top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    top = std::max(top, bound_.top);
    // The loop includes its last row, hence the - 1. Cutting the rows to the bound also keeps a
    // polygon with huge corners from running through a billion rows.
    bottom = std::min(bottom, bound_.bottom - 1);
    std::vector<double> crossings;
    for (int y = top; y <= bottom; ++y) {
      // Corners have integer coordinates, so a row's centre never passes through one. A horizontal
      // edge is therefore never crossed, the division below has no zero divisor, and a closed
      // outline gives an even number of crossings.
      const double yc = y + 0.5;
      crossings.clear();
      for (std::size_t k = 0; k < points.size(); ++k) {
        const Point a = points[k], b = points[(k + 1) % points.size()];
        if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y))
          crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
      }
      std::sort(crossings.begin(), crossings.end());
      for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        // Gives the first pixel whose centre is at or right of the crossing. Crossings at 2.2 and
        // 5.5 give from = 2 and to = 5, so pixels 2, 3 and 4 are filled. Using the same rule at
        // both ends lets neighbouring areas meet without a gap or an overlap.
        const int from = static_cast<int>(std::ceil(crossings[k] - 0.5));
        const int to = static_cast<int>(std::ceil(crossings[k + 1] - 0.5));
        fill_device({from, y, to, y + 1}, pixel);
      }
    }
  }

 private:
  std::uint32_t& at(int x, int y) {
    return image_
        .pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(x)];
  }

  PixelImage& image_;
  Rect bound_;
};

// One drawing call: a polygon (filled when `fill` is set, outlined when
// `pen` is), a polyline, or a line from the first point to the second.
struct Shape {
  // A polygon is closed from its last point to its first, a polyline is not, and a line needs at
  // least two points.
  enum Kind { Polygon, Polyline, Line } kind;
  std::vector<Point> points;
  std::optional<Rgb> fill;
  std::optional<Rgb> pen;
  bool xor_mix = false;
};

struct Case {
  std::string name;
  std::vector<Shape> shapes;
};

constexpr int kWidth = 61, kHeight = 47;
// Added to logical coordinates to get device pixels: logical (10, 10) is pixel (3, 15).
constexpr Point kOrigin{-7, 5};

// A background in which every pixel differs, so that an XOR shows.
PixelImage background() {
  PixelImage image;
  image.resize(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      image.pixels[static_cast<std::size_t>(y * kWidth + x)] =
          0xFF000000u | ((static_cast<std::uint32_t>(x) * 7919u + static_cast<std::uint32_t>(y) * 104729u) & 0xFFFFFFu);
  return image;
}

void draw(platform::RasterContext& dc, const Shape& shape) {
  // Brush, pen and mix are set for every shape, so nothing carries over from the one drawn before.
  dc.select_brush(shape.fill ? platform::Brush::solid(*shape.fill) : platform::Brush::hollow());
  dc.select_pen({shape.pen ? platform::PenStyle::Solid : platform::PenStyle::Null, 1, shape.pen.value_or(Rgb{})});
  dc.set_mix(shape.xor_mix ? platform::Mix::Xor : platform::Mix::Copy);
  switch (shape.kind) {
    case Shape::Polygon:
      dc.polygon(shape.points);
      break;
    case Shape::Polyline:
      dc.polyline(shape.points);
      break;
    case Shape::Line:
      dc.line(shape.points[0].x, shape.points[0].y, shape.points[1].x, shape.points[1].y);
      break;
  }
}

void draw(PlainRaster& plain, const Shape& shape) {
  std::vector<Point> device;
  // The plain rasterizer knows no origin, so it is added here, as reach_of() does for the clip.
  for (const Point& p : shape.points) device.push_back({p.x + kOrigin.x, p.y + kOrigin.y});
  const std::uint32_t pen = shape.pen ? PixelImage::pixel_of(*shape.pen) : 0;
  switch (shape.kind) {
    case Shape::Polygon:
      // The fill comes first so that the outline lies on top. It overwrites even when xor_mix is
      // set, which affects only the strokes.
      if (shape.fill) plain.fill_polygon_device(device, PixelImage::pixel_of(*shape.fill));
      // Each edge leaves out its end, which the next edge paints as its start. A corner is thus
      // not painted twice by the edges that meet there, which under XOR would cancel it.
      if (shape.pen)
        for (std::size_t k = 0; k < device.size(); ++k)
          plain.stroke_device(device[k], device[(k + 1) % device.size()], pen, shape.xor_mix);
      break;
    case Shape::Polyline:
      // Nothing follows the last segment, so the final point of a polyline stays unpainted.
      if (shape.pen)
        for (std::size_t k = 1; k < device.size(); ++k)
          plain.stroke_device(device[k - 1], device[k], pen, shape.xor_mix);
      break;
    case Shape::Line:
      if (shape.pen) plain.stroke_device(device[0], device[1], pen, shape.xor_mix);
      break;
  }
}

// The first pixel at which the images differ, or "" when none does.
std::string first_difference(const PixelImage& drawn, const PixelImage& expected) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
      if (drawn.pixels[i] != expected.pixels[i])
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(drawn.pixels[i]) +
               " instead of " + std::to_string(expected.pixels[i]);
    }
  return "";
}

// Logical clips: none, within the image, over its corner, off it.
const std::vector<std::optional<Rect>>& clips() {
  static const std::vector<std::optional<Rect>> list{std::nullopt, Rect{12, -2, 40, 30}, Rect{-100, 20, 30, 1000},
                                                     Rect{200, 200, 300, 300}};
  return list;
}

Rect reach_of(const std::optional<Rect>& clip) {
  // Turns a logical clip into the device bound. {-100, 20, 30, 1000} becomes {-107, 25, 23, 1005}
  // and is cut to {0, 25, 23, 47}. The clip off the image gives left 193 and right 61, an empty
  // bound in which nothing is painted.
  Rect r{0, 0, kWidth, kHeight};
  if (clip)
    r = {std::max(r.left, clip->left + kOrigin.x), std::max(r.top, clip->top + kOrigin.y),
         std::min(r.right, clip->right + kOrigin.x), std::min(r.bottom, clip->bottom + kOrigin.y)};
  return r;
}

class Rng {
 public:
  explicit Rng(unsigned seed) : engine_(seed) {}
  // Both ends are included. The standard fixes the numbers of mt19937 but not those of its
  // distributions, so the plain remainder gives the same shapes for a seed with every library.
  int in(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }
  // Braces evaluate from left to right, so x is drawn before y with every compiler; parentheses
  // would leave the order open.
  Point point(int margin) { return {in(-margin, kWidth + margin), in(-margin, kHeight + margin)}; }
  Rgb colour() {
    return {static_cast<std::uint8_t>(in(0, 255)), static_cast<std::uint8_t>(in(0, 255)),
            static_cast<std::uint8_t>(in(0, 255))};
  }

 private:
  std::mt19937 engine_;
};

std::vector<Shape> random_polygons(unsigned seed, int count, int low_corners, int high_corners, int margin) {
  Rng rng(seed);
  std::vector<Shape> shapes;
  for (int k = 0; k < count; ++k) {
    Shape s{Shape::Polygon, {}, rng.colour(), std::nullopt, false};
    const int corners = rng.in(low_corners, high_corners);
    for (int c = 0; c < corners; ++c) s.points.push_back(rng.point(margin));
    // About three shapes in four get an outline, one in five loses its fill and one in four uses
    // XOR. A shape left with neither fill nor outline must paint nothing. Changing the order of
    // these draws changes all later shapes of the seed.
    if (rng.in(0, 3) > 0) s.pen = rng.colour();
    if (rng.in(0, 4) == 0) s.fill.reset();
    s.xor_mix = rng.in(0, 3) == 0;
    shapes.push_back(s);
  }
  return shapes;
}

std::vector<Shape> random_lines(unsigned seed, int count, int margin, bool xor_mix) {
  Rng rng(seed);
  std::vector<Shape> shapes;
  for (int k = 0; k < count; ++k)
    shapes.push_back({Shape::Line, {rng.point(margin), rng.point(margin)}, std::nullopt, rng.colour(), xor_mix});
  return shapes;
}

// The corners of a star of `spikes` points round `centre`, taken `step`
// apart: its outline crosses itself.
std::vector<Point> star(int spikes, int step, Point centre, int radius) {
  std::vector<Point> ring;
  for (int k = 0; k < spikes; ++k) {
    // Visits every corner once when step and spikes have no common factor: 5 spikes with step 2
    // take the places 0, 2, 4, 1, 3.
    const double t = 2.0 * 3.14159265358979 * (k * step % spikes) / spikes;
    ring.push_back({centre.x + static_cast<int>(std::lround(radius * std::cos(t))),
                    centre.y + static_cast<int>(std::lround(radius * std::sin(t)))});
  }
  return ring;
}

Shape polygon(std::vector<Point> points, bool outlined = true) {
  return {Shape::Polygon, std::move(points), Rgb{200, 30, 60},
          outlined ? std::optional<Rgb>{Rgb{10, 250, 90}} : std::nullopt};
}

// Two such coordinates of opposite sign differ by 2000000000, which still fits a 32-bit int; the
// plain fill subtracts corners as int, so much larger values would overflow there.
constexpr int kHuge = 1000000000;

std::vector<Case> cases() {
  // The entries at 1, 8 and 9 are filled by position below; a case inserted before them means
  // changing those numbers too.
  std::vector<Case> list{
      {"random triangles", random_polygons(1, 3000, 3, 3, 15)},
      {"random triangles, their first corner repeated", {}},
      {"random polygons crossing themselves", random_polygons(2, 150, 4, 30, 25)},
      {"random polygons mostly beyond the image", random_polygons(3, 100, 3, 12, 400)},
      {"stars",
       {polygon(star(200, 67, {30, 23}, 60)), polygon(star(7, 3, {30, 23}, 20)),
        polygon(star(5, 2, {0, 0}, 30), false)}},
      {"huge corners",
       {polygon({{-kHuge, -kHuge}, {kHuge, 10}, {20, kHuge}}), polygon({{5, 5}, {kHuge, 40}, {-kHuge, 30}}),
        polygon({{-kHuge, 20}, {kHuge, 21}, {kHuge, 22}, {-kHuge, 23}}),
        polygon({{30, -kHuge}, {31, kHuge}, {50, kHuge}, {-20, -kHuge}})}},
      {"far beyond the image",
       {polygon({{1000000, 3}, {1000100, 40}, {1000050, 90}}), polygon({{-5000, -5000}, {-4000, -6000}, {-4500, 20}}),
        polygon({{10, 100000}, {40, 100000}, {25, 100300}}),
        polygon({{-kHuge, -kHuge}, {-kHuge + 5, -kHuge}, {-kHuge, 9}})}},
      {"degenerate",
       {polygon({{1, 1}, {10, 10}, {20, 20}}), polygon({{0, 5}, {30, 5}, {15, 5}}), polygon({{3, 3}, {3, 3}, {3, 3}}),
        polygon({{3, 3}, {3, 3}, {10, 20}}), polygon({{12, 12}, {30, 30}}), polygon({{40, 4}}), polygon({}),
        polygon({{20, 2}, {20, 40}, {20, 2}, {20, 40}}), polygon({{5, 30}, {25, 30}, {25, 30}, {5, 31}, {5, 30}})}},
      {"outlines by XOR, drawn twice", {}},
      {"random lines by XOR, drawn twice", {}},
      {"random lines", random_lines(5, 300, 30, false)},
      {"lines far beyond and across the image",
       {{Shape::Line, {{-kHuge, 5}, {kHuge, 6}}, std::nullopt, Rgb{1, 2, 3}},
        {Shape::Line, {{-kHuge, -kHuge}, {kHuge, kHuge}}, std::nullopt, Rgb{4, 5, 6}, true},
        {Shape::Line, {{30, -kHuge}, {31, kHuge}}, std::nullopt, Rgb{7, 8, 9}},
        {Shape::Line, {{-900, -30}, {-800, 60}}, std::nullopt, Rgb{7, 8, 9}},
        {Shape::Line, {{kHuge, kHuge}, {kHuge - 3, kHuge}}, std::nullopt, Rgb{7, 8, 9}},
        {Shape::Line, {{70, 10}, {70, 10}}, std::nullopt, Rgb{7, 8, 9}},
        {Shape::Polyline, {{-20, -20}, {80, 70}, {-kHuge, 30}, {33, 33}, {33, 0}}, std::nullopt, Rgb{90, 9, 9}, true}}},
  };
  for (Shape s : random_polygons(4, 300, 3, 3, 10)) {
    // The repeated corner adds an edge of no length, which must change neither the fill nor the
    // outline.
    s.points.push_back(s.points[0]);
    list[1].shapes.push_back(s);
  }
  for (Shape s : random_polygons(6, 60, 3, 8, 20)) {
    // A fill overwrites what was there and could not be undone by drawing the shape again.
    s.fill.reset();
    s.pen = Rgb{0x55, 0xAA, 0xFF};
    s.xor_mix = true;
    list[8].shapes.push_back(s);
    list[8].shapes.push_back(s);
  }
  // Equal seeds give equal lines, so the second round repeats the first. XOR does not depend on
  // order, so each line is undone although others come between its two drawings.
  for (int round = 0; round < 2; ++round)
    for (const Shape& s : random_lines(7, 200, 40, true)) list[9].shapes.push_back(s);
  return list;
}

TEST(RasterPixels, EveryShapePaintsThePixelsOfThePlainRasterizer) {
  for (const Case& c : cases())
    for (const std::optional<Rect>& clip : clips()) {
      SCOPED_TRACE(c.name + (clip ? ", clipped to " + std::to_string(clip->left) + " " + std::to_string(clip->top) +
                                        " " + std::to_string(clip->right) + " " + std::to_string(clip->bottom)
                                  : ", not clipped"));
      // Every case and clip starts from fresh backgrounds, but the shapes of a case pile up on
      // them.
      PixelImage drawn = background(), expected = background();
      platform::RasterContext dc(drawn);
      dc.set_viewport_origin(kOrigin);
      if (clip) dc.set_clip(*clip);
      PlainRaster plain(expected, reach_of(clip));
      // Compared after every shape, so that a later one cannot paint over
      // a difference.
      for (std::size_t k = 0; k < c.shapes.size(); ++k) {
        draw(dc, c.shapes[k]);
        draw(plain, c.shapes[k]);
        const std::string difference = first_difference(drawn, expected);
        if (!difference.empty()) {
          ADD_FAILURE() << "after shape " << k << ", " << difference;
          // The images stay different from here on, so later shapes would only report the same
          // fault again.
          break;
        }
      }
    }
}

TEST(RasterPixels, OutlinesAndLinesByXorDrawnTwiceLeaveTheImageAsItWas) {
  for (const Case& c : cases()) {
    // The cases are picked by their name; renaming one without these words silently drops it from
    // this test.
    if (c.name.find("XOR, drawn twice") == std::string::npos) continue;
    SCOPED_TRACE(c.name);
    PixelImage drawn = background();
    platform::RasterContext dc(drawn);
    dc.set_viewport_origin(kOrigin);
    for (const Shape& s : c.shapes) draw(dc, s);
    EXPECT_EQ(first_difference(drawn, background()), "");
  }
}

TEST(RasterPixels, ImagesRectanglesAndPixelsLandWhereThePlainRasterizerPutsThem) {
  PixelImage stamp;
  stamp.resize(9, 6);
  for (std::size_t i = 0; i < stamp.pixels.size(); ++i)
    stamp.pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 977u);
  // With the origin added, {20, 10} lands at {13, 15}, wholly inside the image, while {0, 0} lands
  // at {-7, 5}, where only the last two of the nine columns show.
  const std::vector<Point> places{{0, 0},   {-3, -2}, {55, 43},       {20, 10},
                                  {-20, 0}, {0, 200}, {kHuge, kHuge}, {-kHuge, 3}};
  for (const std::optional<Rect>& clip : clips()) {
    PixelImage drawn = background(), expected = background();
    platform::RasterContext dc(drawn);
    dc.set_viewport_origin(kOrigin);
    if (clip) dc.set_clip(*clip);
    PlainRaster plain(expected, reach_of(clip));
    for (const Point& at : places) {
      dc.draw_image(at.x, at.y, stamp);
      const Point d{at.x + kOrigin.x, at.y + kOrigin.y};
      for (int row = 0; row < stamp.height; ++row)
        for (int col = 0; col < stamp.width; ++col)
          plain.plot_device(d.x + col, d.y + row, stamp.pixels[static_cast<std::size_t>(row * stamp.width + col)],
                            false);
      // The rectangle overlaps the stamp and reaches three rows below it, and the single pixel
      // after it lies on the stamp. Both sides must therefore draw the three in the same order.
      dc.fill_rect({at.x + 2, at.y + 1, at.x + 5, at.y + 9}, Rgb{9, 99, 199});
      plain.fill_device({d.x + 2, d.y + 1, d.x + 5, d.y + 9}, PixelImage::pixel_of(Rgb{9, 99, 199}));
      dc.set_pixel(at.x + 1, at.y, Rgb{1, 1, 1});
      plain.plot_device(d.x + 1, d.y, PixelImage::pixel_of(Rgb{1, 1, 1}), false);
    }
    EXPECT_EQ(first_difference(drawn, expected), "") << (clip ? "clipped" : "not clipped");
  }
}

}  // namespace
