#pragma once

#include <vector>

#include "model/geometry/list_position.h"
#include "model/geometry/point.h"

// A polygon drawn by the user: a list of world points, created with its
// first point. A finished polygon repeats its first point at its end.
class CPolyLine {
 public:
  CPolyLine() = default;
  explicit CPolyLine(CPointD first) { AddPolyLine(first); }

  int GetCount() const { return static_cast<int>(m_points.size()); }
  // Appends a copy of the point.
  void AddPolyLine(CPointD point) { m_points.push_back(point); }

  // The point with index i; (0, 0) when there is none.
  CPointD OptPoint(int i) const {
    return (i >= 0 && i < GetCount()) ? m_points[static_cast<std::size_t>(i)] : CPointD();
  }
  CPointD HeadPoint() const { return OptPoint(0); }
  CPointD TailPoint() const { return OptPoint(GetCount() - 1); }

  // Walking the list: none for an empty polygon.
  ListPosition GetListHeadPosition() const { return ListPosition(m_points.empty() ? -1 : 0); }
  ListPosition GetListTailPosition() const { return ListPosition(GetCount() - 1); }
  // The point at `position`; the position moves to the next point (none
  // after the last).
  CPointD GetNextPoint(ListPosition& position) const;
  // The point at `position`; the position moves to the previous point (none
  // before the first).
  CPointD GetPrevPoint(ListPosition& position) const;

  const std::vector<CPointD>& Points() const { return m_points; }

 private:
  std::vector<CPointD> m_points;
};
