#include "computation/block_ring.h"

#include <cmath>

#include "model/geometry/polygon_tests.h"
#include "model/plan/block.h"
#include "model/plan/sokuten.h"

BlockRing::BlockRing(const CBlockZokusei& block, const CSokuten& points) {
  m_points.reserve(block.PointNumbers().size());
  for (int number : block.PointNumbers()) m_points.push_back(points.GetZokusei(number).GetPoint());
  FindBox();
}

namespace {

// Within this distance of an outline a point counts as on it.
constexpr double kOnOutline = 1e-6;

bool on_segment(const CPointD& p, const CPointD& a, const CPointD& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)) <= kOnOutline;
}

}  // namespace

void BlockRing::FindBox() {
  m_boxed = !m_points.empty();
  for (const CPointD& p : m_points) m_boxed = m_boxed && std::isfinite(p.x) && std::isfinite(p.y);
  if (!m_boxed) return;
  m_low = m_high = m_points.front();
  for (const CPointD& p : m_points) {
    m_low = CPointD(std::fmin(m_low.x, p.x), std::fmin(m_low.y, p.y));
    m_high = CPointD(std::fmax(m_high.x, p.x), std::fmax(m_high.y, p.y));
  }
}

bool BlockRing::Contains(const CPointD& p) const {
  if (Edges() < 1) return false;
  // Away from the box of a ring of numbers no edge is near and the summed
  // angle is 0: outside, without walking the ring.
  if (m_boxed && (p.x < m_low.x - kOnOutline || p.x > m_high.x + kOnOutline || p.y < m_low.y - kOnOutline ||
                  p.y > m_high.y + kOnOutline)) {
    return false;
  }
  // The summed angle of a point on an edge is about pi either way, so the
  // outline itself is tested first: it counts as inside.
  for (int i = 0; i < Edges(); ++i) {
    if (on_segment(p, m_points[static_cast<std::size_t>(i)], m_points[static_cast<std::size_t>(i) + 1])) return true;
  }
  return kchk_naigai(p.x, p.y, m_points.data(), Edges(), 0) == 0;
}
