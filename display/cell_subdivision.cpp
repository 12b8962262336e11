/*
 * Spreads the corner values of a mesh cell over a lattice of sub-square centres and hands each
 * centre and value to a callback. The entry function picks a helper by the number of corners held;
 * each helper starts at a held corner and moves in steps of h, so n times h has to equal the cell
 * side.
 */
#include "display/cell_subdivision.h"

#include <algorithm>

namespace {

// v0 + ((v1 - v0) / n) x k.
double step_value(double v0, double v1, int n, int k) { return v0 + ((v1 - v0) / n) * k; }

// Along a row of a triangular half: the edge value at i = 0, the diagonal
// value at i = j, linear between.
double along_row(double edge, double diagonal, int i, int j) {
  // Testing i = 0 first also keeps row j = 0 from dividing by zero.
  if (i == 0) return edge;
  if (i == j) return diagonal;
  return edge + ((diagonal - edge) / j) * i;
}

CPointD offset_point(CPointD p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

using Square = std::function<void(CPointD, double)>;

void four_corners(const MeshCell& c, int n, double h, const Square& square) {
  for (int j = 0; j < n; ++j) {
    // L and R are the values on the left and right edges at row j: with A = 0, B = 4 and n = 4,
    // row 1 has L = 1. Row n and column n are left out, as they are the first row and column of
    // the next cells.
    const double L = step_value(c.A->value, c.B->value, n, j);
    const double R = step_value(c.C->value, c.D->value, n, j);
    for (int i = 0; i < n; ++i) square(offset_point(c.A->at, i * h, j * h), step_value(L, R, n, i));
  }
}

void three_corners(const MeshCell& c, int n, double h, const Square& square) {
  auto edgeL = [&](int k) { return step_value(c.A->value, c.B->value, n, k); };
  auto edgeR = [&](int k) { return step_value(c.C->value, c.D->value, n, k); };
  auto diagonal = [&](int k) {
    // In both cases k counts columns from the left, along the diagonal up from A to D or down from
    // B to C.
    return c.A && c.D ? step_value(c.A->value, c.D->value, n, k) : step_value(c.B->value, c.C->value, n, k);
  };
  if (!c.C) {
    for (int j = 0; j <= n - 1; ++j)
      for (int i = 0; i <= j; ++i) square(offset_point(c.A->at, i * h, j * h), along_row(edgeL(j), diagonal(j), i, j));
  } else if (!c.D) {
    // Rows count downwards from B, so row j takes the left edge value at n - j. The limit n - 1
    // leaves out corner C in the last row.
    for (int j = 1; j <= n; ++j)
      for (int i = 0; i <= std::min(j, n - 1); ++i)
        square(offset_point(c.B->at, i * h, -j * h), along_row(edgeL(n - j), diagonal(j), i, j));
  } else if (!c.A) {
    // Rows count up from C and columns leftwards; starting at i = 1 leaves out the right edge from
    // C to D.
    for (int j = 0; j <= n - 1; ++j)
      for (int i = 1; i <= j; ++i)
        square(offset_point(c.C->at, -i * h, j * h), along_row(edgeR(j), diagonal(n - j), i, j));
  } else {
    for (int j = 0; j <= n; ++j)
      for (int i = 1; i <= j; ++i)
        square(offset_point(c.D->at, -i * h, -j * h), along_row(edgeR(n - j), diagonal(n - j), i, j));
  }
}

void two_corners(const MeshCell& c, int n, double h, const Square& square) {
  for (int k = 0; k < n; ++k) {
    if (c.A && c.B) {
      square(offset_point(c.A->at, 0.0, k * h), step_value(c.A->value, c.B->value, n, k));
    } else if (c.A && c.C) {
      square(offset_point(c.A->at, k * h, 0.0), step_value(c.A->value, c.C->value, n, k));
    } else if (c.A && c.D) {
      square(offset_point(c.A->at, k * h, k * h), step_value(c.A->value, c.D->value, n, k));
    } else {
      // The caller has turned away B with D and C with D, so the pair left here is B and C.
      square(offset_point(c.B->at, k * h, -k * h), step_value(c.B->value, c.C->value, n, k));
    }
  }
}

}  // namespace

void for_each_sub_square(const MeshCell& cell, int n, double h, const Square& square) {
  const int count = cell.Count();
  if (count < 2 || (!cell.A && !cell.B)) return;
  if (count == 2 && cell.B && cell.D) return;
  if (count == 4) {
    four_corners(cell, n, h, square);
  } else if (count == 3) {
    three_corners(cell, n, h, square);
  } else {
    two_corners(cell, n, h, square);
  }
}
