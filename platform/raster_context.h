#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw_state.h"
#include "platform/pixel_image.h"

namespace platform {

// A drawing context on an image in memory, for layers that paint many
// small shapes and reach the screen in one copy. Fills, polygons (even-odd
// rule, outlined with a 1-pixel pen unless it is the null pen), lines and
// pixels are drawn; pen styles and widths other than a solid 1-pixel line,
// hatches and texts are not (texts draw nothing).
class RasterContext : public DrawState {
 public:
  // Paints into `image`, which the caller sizes and keeps.
  explicit RasterContext(PixelImage& image);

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
  // The pen as a stroke paints it: its pixel and whether it mixes by XOR.
  struct Stroke {
    std::uint32_t pixel;
    bool xor_mix;
  };
  // A polygon edge that is not level, from a to b as the outline runs; it
  // crosses the centres of rows top to bottom - 1.
  struct Edge {
    Point a, b;
    int top, bottom;
  };

  // The device rectangle drawing may reach: the image within the clip.
  Rect reach() const;
  void fill_device(Rect r, std::uint32_t pixel, const Rect& bound);
  void stroke_device(Point a, Point b, Stroke stroke, const Rect& bound);
  void fill_polygon_device(const std::vector<Point>& points, std::uint32_t pixel, const Rect& bound);
  void fill_row_crossings(int y, std::uint32_t pixel, const Rect& bound);

  PixelImage& image_;
  // Buffers kept from one polygon to the next.
  std::vector<Point> device_points_;
  std::vector<Edge> edges_;
  std::vector<Edge> active_edges_;
  std::vector<double> crossings_;
};

}  // namespace platform
