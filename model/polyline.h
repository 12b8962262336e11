#pragma once

#include <vector>

#include "model/point.h"

// A polygon drawn by the user: a list of world points. A finished polygon
// repeats its first point at its end.
class CPolyLine {
 public:
  CPolyLine() = default;
  explicit CPolyLine(CPointD first) { AddPolyLine(first); }

  int GetCount() const { return static_cast<int>(m_points.size()); }
  void AddPolyLine(CPointD point) { m_points.push_back(point); }

  // The point with index i; (0, 0) when there is none.
  CPointD OptPoint(int i) const {
    return (i >= 0 && i < GetCount()) ? m_points[static_cast<std::size_t>(i)] : CPointD();
  }
  CPointD HeadPoint() const { return OptPoint(0); }
  CPointD TailPoint() const { return OptPoint(GetCount() - 1); }

 private:
  std::vector<CPointD> m_points;
};
