#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/draw_context.h"

namespace platform {

// Many pen strokes of a solid 1-pixel pen in copy mix drawn in one call, in
// the order given: a layer of thousands of lines (the contour lines of a
// result) that a backend may draw faster when it is drawn again unchanged.
// The picture is the one polyline() gives for each polyline of the sheet,
// lines() for each stroke of separate lines and line(x, y, x, y) for each
// dot, each with the pen of its colour.
struct StrokeSheet {
  // A polyline of `count` points (two or more) from `first` on in
  // `points`, or a dot (one point); or, `separate`, the lines between
  // those points taken in pairs.
  struct Stroke {
    std::size_t first = 0;
    std::size_t count = 0;
    Rgb colour{};
    bool separate = false;
    friend bool operator==(const Stroke&, const Stroke&) = default;
  };

  std::vector<Point> points;
  std::vector<Stroke> strokes;

  // A sheet drawn again and again unchanged (a layer kept between paints):
  // a backend may keep what it made of it for the next drawing at the same
  // place with the same clip, which gives the same picture. Adding a stroke
  // or clearing drops what it kept.
  bool kept = false;
  mutable std::shared_ptr<const void> backend_picture;

  // The polyline through `count` points from `first` on.
  void add_polyline(const Point* first, std::size_t count, Rgb colour) {
    backend_picture.reset();
    strokes.push_back({points.size(), count, colour});
    points.insert(points.end(), first, first + count);
  }
  void add_dot(Point at, Rgb colour) { add_polyline(&at, 1, colour); }
  // The line from `from` to `to` in a stroke of separate lines of
  // `colour`: the last stroke when it is one of that colour, else a new one.
  void add_line(Point from, Point to, Rgb colour) {
    backend_picture.reset();
    if (strokes.empty() || !strokes.back().separate || !(strokes.back().colour == colour))
      strokes.push_back({points.size(), 0, colour, true});
    points.push_back(from);
    points.push_back(to);
    strokes.back().count += 2;
  }
  void clear() {
    backend_picture.reset();
    points.clear();
    strokes.clear();
  }
  // The same strokes in the same order.
  bool same_strokes(const StrokeSheet& other) const { return strokes == other.strokes && points == other.points; }
};

}  // namespace platform
