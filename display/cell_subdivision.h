#pragma once
// The sub-squares of one mesh cell of the screen colour map: where their
// centres lie in the computation frame and which value each takes, by the
// corners that have values. Corners A = (r, c), B = (r + 1, c) one row up,
// C = (r, c + 1) one column right, D = (r + 1, c + 1).

#include <functional>
#include <optional>

#include "model/geometry/point.h"

struct CellCorner {
  CPointD at;  // computation frame
  double value = 0.0;
};

struct MeshCell {
  std::optional<CellCorner> A, B, C, D;
  int Count() const { return A.has_value() + B.has_value() + C.has_value() + D.has_value(); }
};

// Calls `square` with the centre and the value of every sub-square of the
// cell, n per side, h metres apart: bilinear over four corners, the
// triangular half over three, the edge or diagonal between two. Cells the
// map does not paint (fewer than two corners, neither A nor B, only B and
// D) give nothing.
void for_each_sub_square(const MeshCell& cell, int n, double h,
                      const std::function<void(CPointD centre, double value)>& square);
