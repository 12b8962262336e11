#include "computation/block_ring.h"

#include "model/block.h"
#include "model/polygon_tests.h"
#include "model/sokuten.h"

BlockRing::BlockRing(const CBlockZokusei& block, const CSokuten& points) {
  m_points.reserve(block.PointNumbers().size());
  for (int number : block.PointNumbers()) m_points.push_back(points.GetZokusei(number).GetPoint());
}

bool BlockRing::Contains(const CPointD& p) const {
  if (Edges() < 1) return false;
  return kchk_naigai(p.x, p.y, m_points.data(), Edges(), 0) == 0;
}
