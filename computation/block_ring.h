#pragma once

#include <vector>

#include "model/geometry/point.h"

class CBlockZokusei;
class CSokuten;

// The world points of a block's ring (its point list, whose last point
// repeats the first), ready for kchk_naigai with Edges() edges.
class BlockRing {
 public:
  BlockRing() = default;
  BlockRing(const CBlockZokusei& block, const CSokuten& points);
  explicit BlockRing(std::vector<CPointD> points) : m_points(std::move(points)) { FindBox(); }

  bool Contains(const CPointD& p) const;
  int Edges() const { return m_points.empty() ? 0 : static_cast<int>(m_points.size()) - 1; }
  const std::vector<CPointD>& Points() const { return m_points; }

 private:
  // The box around the points, when they are all finite numbers.
  void FindBox();

  std::vector<CPointD> m_points;
  bool m_boxed = false;
  CPointD m_low;
  CPointD m_high;
};
