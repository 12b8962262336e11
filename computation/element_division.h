#pragma once

#include <vector>

#include "model/geometry/point.h"

// A boundary chain in local coordinates: an island ring (its vertices
// closed, the last repeating the first) or an open run. Each segment
// vertex[s-1] -> vertex[s] carries the reflection coefficient of its line
// (none for depth lines).
struct BoundaryChain {
  std::vector<CPointD> vertices;
  std::vector<double> coefficients;
};

// A stretch of end points with one reflection coefficient; the numbers
// count from 1 along the chain.
struct ReflectionRun {
  int from = 0;
  int to = 0;
  double coefficient = 0.0;
};

// A chain cut into elements of about `e` metres: each segment a -> b gets
// n = floor(|b - a| / e) + 1 divisions, whose end points are a and the n
// points at (k + 0.5) / n of it, and whose n + 1 element centres are the
// mid-points of consecutive end points (b closing the last pair). An open
// run also ends with its last vertex.
struct DividedChain {
  std::vector<CPointD> endPoints;
  std::vector<CPointD> centres;
  std::vector<ReflectionRun> runs;
};

DividedChain divide_chain(const BoundaryChain& chain, double e, bool openRun);

// The end points a division of all segments would give, without building
// them; saturates instead of overflowing.
long long count_end_points(const BoundaryChain& chain, double e);
