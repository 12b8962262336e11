#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct PixelImage;
struct StampSheet;
struct StrokeSheet;

// A colour of 8 bits per channel.
struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A point and a rectangle in logical units (pixels of the device unless
// a viewport origin shifts them). Rectangles are half-open: right and
// bottom lie just outside, as the drawing calls of the system expect.
struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
  int cx = 0, cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Pen styles (numbered as the system stores them: 0 solid, 1 dash,
// 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none).
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Rgb colour{};
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushKind { Solid, Hatch, Hollow };

// Hatch patterns: horizontal, vertical, "\" lines, "/" lines, cross,
// diagonal cross.
enum class Hatch { Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };

struct Brush {
  BrushKind kind = BrushKind::Hollow;
  Rgb colour{};
  Hatch hatch = Hatch::DiagonalCross;
  friend bool operator==(const Brush&, const Brush&) = default;

  static Brush solid(Rgb c) { return {BrushKind::Solid, c, Hatch::DiagonalCross}; }
  static Brush hatched(Hatch h, Rgb c) { return {BrushKind::Hatch, c, h}; }
  static Brush hollow() { return {}; }
};

// How a drawing combines with what is already there. Xor applies to
// lines (pen strokes); fills and texts always copy.
enum class Mix { Copy, Xor };

// Whether the gaps of dotted pens, hatches and text cells are painted
// with the background colour.
enum class BackgroundMode { Transparent, Opaque };

// A font: face name (UTF-8), glyph height in pixels, weight (400
// normal, 700 bold) and rotation in tenths of a degree counter-clockwise.
// Text is anchored at the top-left corner of its first character cell;
// a rotated text turns about that corner.
struct Font {
  std::string face;
  int pixel_height = 12;
  int weight = 400;
  int escapement_tenths = 0;
  friend bool operator==(const Font&, const Font&) = default;
};

// What a device can do: size in pixels and millimetres, resolution,
// colour count (-1 for more than 8 bits per pixel, as a colour device
// reports it; 2 for a monochrome device) and whether it is a plotter.
struct DeviceCaps {
  int width_px = 0, height_px = 0;
  int width_mm = 0, height_mm = 0;
  int dpi_x = 96, dpi_y = 96;
  int colours = -1;
  bool plotter = false;
};

// The drawing context of a device: a screen back buffer, a printer page
// or a recorder in tests. The select/set calls return the value they
// replace, so a caller can put it back when done.
class DrawContext {
 public:
  virtual ~DrawContext() = default;

  // --- state ---
  virtual Pen select_pen(const Pen& pen) = 0;
  virtual Brush select_brush(const Brush& brush) = 0;
  virtual Font select_font(const Font& font) = 0;
  virtual Mix set_mix(Mix mix) = 0;
  virtual BackgroundMode set_background_mode(BackgroundMode mode) = 0;
  virtual Rgb set_background_colour(Rgb colour) = 0;
  virtual Rgb set_text_colour(Rgb colour) = 0;

  virtual Pen pen() const = 0;
  virtual Brush brush() const = 0;
  virtual Font font() const = 0;
  virtual Mix mix() const = 0;
  virtual BackgroundMode background_mode() const = 0;
  virtual Rgb background_colour() const = 0;
  virtual Rgb text_colour() const = 0;

  // Logical point (0, 0) lands on device point `origin` (a scrolled view
  // passes minus its scroll position). Returns the previous origin.
  virtual Point set_viewport_origin(Point origin) = 0;
  virtual Point viewport_origin() const = 0;

  // Restricts drawing to `box` (logical units); clear_clip() lifts it.
  virtual void set_clip(const Rect& box) = 0;
  virtual void clear_clip() = 0;
  // The smallest rectangle, in logical units, that drawing can reach.
  virtual Rect clip_box() const = 0;

  virtual DeviceCaps caps() const = 0;

  // --- drawing ---
  // A pen stroke from (x1, y1) to (x2, y2); the end point is not painted.
  virtual void line(int x1, int y1, int x2, int y2) = 0;
  // The points taken in pairs, each pair a line() of its own (the same
  // pixels), in one call.
  virtual void lines(std::span<const Point> ends) = 0;
  virtual void polyline(const std::vector<Point>& points) = 0;
  // Filled with the brush, outlined with the pen.
  virtual void polygon(const std::vector<Point>& points) = 0;
  virtual void rectangle(const Rect& r) = 0;
  virtual void ellipse(const Rect& r) = 0;
  virtual void round_rect(const Rect& r, int corner_width, int corner_height) = 0;
  // A rectangle filled in one colour, with no pen and whatever the mix.
  virtual void fill_rect(const Rect& r, Rgb colour) = 0;
  virtual void set_pixel(int x, int y, Rgb colour) = 0;
  // UTF-8 text in the selected font and text colour, its first cell's
  // top-left corner at (x, y).
  virtual void text(int x, int y, const std::string& utf8) = 0;
  // The width and height the text takes in the selected font, unrotated.
  virtual Size text_size(const std::string& utf8) const = 0;
  // Copies the image, its top-left pixel at (x, y), whatever the mix.
  virtual void draw_image(int x, int y, const PixelImage& image) = 0;
  // The rectangles and texts of the sheet in their order; the state of
  // the context is as it was before.
  virtual void draw_stamps(const StampSheet& sheet) = 0;
  // The polylines and dots of the sheet in their order, each with a solid
  // 1-pixel pen of its colour in copy mix; the state of the context is as
  // it was before.
  virtual void draw_strokes(const StrokeSheet& sheet) = 0;
};

}  // namespace platform
