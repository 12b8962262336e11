#pragma once
// The result grid as the colour maps read it: the values of one result
// kind, the node grid of the mesh values (a node whose value number is not
// held counts as without value), and the corner values of a mesh cell.

#include <optional>
#include <vector>

#include "display/cell_subdivision.h"
#include "platform/draw_context.h"
#include "platform/draw_scope.h"

class CDigitalMap;

class ResultGrid {
 public:
  ResultGrid(const CDigitalMap& map, int kind);

  bool Holds(int index) const { return index >= 0 && index < held_; }
  // The value number at node (row, column), -1 for none.
  int Node(int row, int column) const;
  double Value(int index) const;
  CPointD Point(int index) const;
  // The node's point and value, none without a value.
  std::optional<CellCorner> Corner(int row, int column) const;
  int Rows() const;
  int Columns() const;
  // Mesh values held (they come first).
  int MeshValues() const;

 private:
  const CDigitalMap& map_;
  int kind_;
  int held_;
};

// Fills the polygon flat in one colour (pen and brush), the previous pen
// and brush selected back.
void fill_flat(platform::DrawContext& dc, const std::vector<platform::Point>& points, platform::Rgb colour);

// Polygons filled flat one after another, as fill_flat() fills each; the
// pen and brush the context had are selected back when done.
class FlatFills {
 public:
  explicit FlatFills(platform::DrawContext& dc);
  FlatFills(const FlatFills&) = delete;
  FlatFills& operator=(const FlatFills&) = delete;

  void Fill(const std::vector<platform::Point>& points, platform::Rgb colour);
  // The polygon a, b, c, a.
  void FillTriangle(platform::Point a, platform::Point b, platform::Point c, platform::Rgb colour);

 private:
  platform::DrawContext& dc_;
  platform::DrawScope kept_;
  std::vector<platform::Point> triangle_;
};
