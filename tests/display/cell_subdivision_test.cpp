// The sub-squares of one mesh cell of the screen colour map, n = 2, by the
// corners that have values: A = 0 at (0, 0), B = 4 at (0, 1), C = 2 at
// (1, 0), D = 6 at (1, 1), so that the bilinear field is 2x + 4y.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/cell_subdivision.h"

namespace {

struct Sub {
  double x, y, value;
  friend bool operator==(const Sub&, const Sub&) = default;
};

std::vector<Sub> sub_squares(const std::string& corners) {
  MeshCell cell;
  auto has = [&](char c) { return corners.find(c) != std::string::npos; };
  if (has('A')) cell.A = CellCorner{{0, 0}, 0.0};
  if (has('B')) cell.B = CellCorner{{0, 1}, 4.0};
  if (has('C')) cell.C = CellCorner{{1, 0}, 2.0};
  if (has('D')) cell.D = CellCorner{{1, 1}, 6.0};
  std::vector<Sub> out;
  for_each_sub_square(cell, 2, 0.5, [&](CPointD p, double v) { out.push_back({p.x, p.y, v}); });
  return out;
}

struct CellCase {
  std::string corners;
  std::vector<Sub> expected;
};

TEST(CellSubdivision, SubSquaresByTheCornersWithValues) {
  const CellCase cases[] = {
      {"ABCD", {{0, 0, 0}, {0.5, 0, 1}, {0, 0.5, 2}, {0.5, 0.5, 3}}},
      // Three corners: the triangular half on the side of the missing one.
      {"ABD", {{0, 0, 0}, {0, 0.5, 2}, {0.5, 0.5, 3}}},
      {"ABC", {{0, 0.5, 2}, {0.5, 0.5, 3}, {0, 0, 0}, {0.5, 0, 1}}},
      {"BCD", {{0.5, 0.5, 3}}},
      {"ACD", {{0.5, 0.5, 3}, {0.5, 0, 1}, {0, 0, 0}}},
      // Two corners: an edge or a diagonal.
      {"AB", {{0, 0, 0}, {0, 0.5, 2}}},
      {"AC", {{0, 0, 0}, {0.5, 0, 1}}},
      {"AD", {{0, 0, 0}, {0.5, 0.5, 3}}},
      {"BC", {{0, 1, 4}, {0.5, 0.5, 3}}},
      // Not painted by the cell pass.
      {"BD", {}},
      {"CD", {}},
      {"A", {}},
      {"", {}},
  };
  for (const CellCase& c : cases) EXPECT_EQ(sub_squares(c.corners), c.expected) << c.corners;
}

}  // namespace
