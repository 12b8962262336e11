#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/geometry/point.h"

class CSokuten;

// The points of a point table by where they lie, for finding the point an
// imported vertex merges with without passing over the whole table: cells
// twice the merge distance wide, so that every point closer than that lies
// in the cell of the place or in one of its eight neighbours.
class PointGrid {
 public:
  // Holds every point in use of `points`, to be merged with places closer
  // than `reach` (m).
  PointGrid(const CSokuten& points, double reach);

  // A point added to the table (points never move while held).
  void Add(int point, CPointD p);

  // The point nearest to (x, y) when strictly closer than the reach (the
  // lower number of two as near), else -1: what CSokuten::GosaSokuten(x, y,
  // reach) gives for the points held.
  int Near(double x, double y) const;

  double Reach() const { return m_dReach; }

 private:
  struct Cell {
    std::int64_t x;
    std::int64_t y;
    bool operator==(const Cell&) const = default;
  };
  struct CellHash {
    std::size_t operator()(const Cell& c) const noexcept;
  };
  struct Held {
    int point;
    CPointD p;
  };

  Cell CellOf(double x, double y) const;
  std::int64_t Index(double v) const;

  double m_dReach;
  double m_dCell;
  std::unordered_map<Cell, std::vector<Held>, CellHash> m_cells;
};
