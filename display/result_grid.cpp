/*
 * Gives read access to the results of one kind by value number or by grid node, and fills polygons
 * in one colour. ResultGrid refers to the map and takes the held count once, so the map must
 * outlive it and a change in that count calls for a new grid. FlatFills changes the context's pen
 * and brush for a run of polygons and gives them back when it is destroyed.
 */
#include "display/result_grid.h"

#include <algorithm>

#include "model/results/digital_map.h"
#include "platform/draw_scope.h"

ResultGrid::ResultGrid(const CDigitalMap& map, int kind) : map_(map), kind_(kind), held_(map.HeldValues()) {}

// A number the map gives beyond the held values becomes -1, which Corner() relies on before
// reading. Value() and Point() check nothing themselves.
int ResultGrid::Node(int row, int column) const {
  const int v = map_.GetLSsw(row, column);
  return Holds(v) ? v : -1;
}

double ResultGrid::Value(int index) const { return map_.ValueAt(index).GetKDH(kind_); }
CPointD ResultGrid::Point(int index) const { return map_.ValueAt(index).GetPoint(); }

std::optional<CellCorner> ResultGrid::Corner(int row, int column) const {
  const int v = Node(row, column);
  if (v < 0) return std::nullopt;
  return CellCorner{Point(v), Value(v)};
}

int ResultGrid::Rows() const { return map_.GetmyCount(); }
int ResultGrid::Columns() const { return map_.GetmxCount(); }
int ResultGrid::MeshValues() const { return std::min(map_.GetmsCount(), held_); }

void fill_flat(platform::DrawContext& dc, const std::vector<platform::Point>& points, platform::Rgb colour) {
  FlatFills(dc).Fill(points, colour);
}

FlatFills::FlatFills(platform::DrawContext& dc) : dc_(dc), kept_(dc, {.pen = dc.pen(), .brush = dc.brush()}) {}

void FlatFills::Fill(const std::vector<platform::Point>& points, platform::Rgb colour) {
  // The outline takes the fill's colour, so no border of another colour shows.
  dc_.select_pen(platform::Pen{platform::PenStyle::Solid, 1, colour});
  dc_.select_brush(platform::Brush::solid(colour));
  dc_.polygon(points);
}

void FlatFills::FillTriangle(platform::Point a, platform::Point b, platform::Point c, platform::Rgb colour) {
  // The member vector is reused, so a run of triangles does not allocate a new one each time.
  triangle_.assign({a, b, c, a});
  Fill(triangle_, colour);
}
