#include "editing/imports/point_grid.h"

#include <cmath>

#include "model/plan/sokuten.h"

namespace {

// Cell indices are kept within this bound: beyond it (coordinates far
// beyond any plan) places share the outermost cells, which stays correct,
// only slower.
constexpr double kIndexBound = 4.0e18;

}  // namespace

std::size_t PointGrid::CellHash::operator()(const Cell& c) const noexcept {
  const std::uint64_t x = static_cast<std::uint64_t>(c.x), y = static_cast<std::uint64_t>(c.y);
  return static_cast<std::size_t>((x * 0x9E3779B97F4A7C15ull) ^ (y + 0x632BE59BD9B4E019ull + (x << 6) + (x >> 2)));
}

PointGrid::PointGrid(const CSokuten& points, double reach) : m_dReach(reach), m_dCell(2.0 * reach) {
  for (int i = 0; i < points.GetMaxCount(); ++i)
    if (points.InUse(i)) Add(i, points.GetZokusei(i).GetPoint());
}

std::int64_t PointGrid::Index(double v) const {
  const double cell = std::floor(v / m_dCell);
  if (cell > kIndexBound) return static_cast<std::int64_t>(kIndexBound);
  if (cell < -kIndexBound) return -static_cast<std::int64_t>(kIndexBound);
  return static_cast<std::int64_t>(cell);
}

PointGrid::Cell PointGrid::CellOf(double x, double y) const { return {Index(x), Index(y)}; }

void PointGrid::Add(int point, CPointD p) {
  // A point without finite coordinates is never closer than the reach.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  m_cells[CellOf(p.x, p.y)].push_back({point, p});
}

int PointGrid::Near(double x, double y) const {
  // Nothing is closer than the reach to a place without finite coordinates.
  if (!std::isfinite(x) || !std::isfinite(y)) return -1;
  const Cell centre = CellOf(x, y);
  int best = -1;
  double distance = 0.0;
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      const auto cell = m_cells.find(Cell{centre.x + dx, centre.y + dy});
      if (cell == m_cells.end()) continue;
      for (const Held& held : cell->second) {
        // The distance as the table works it out.
        const double ex = held.p.x - x, ey = held.p.y - y;
        const double d = std::sqrt(ex * ex + ey * ey);
        if (best < 0 || d < distance || (d == distance && held.point < best)) {
          best = held.point;
          distance = d;
        }
      }
    }
  }
  return best >= 0 && distance < m_dReach ? best : -1;
}
