// Value access, cell windows and the bucket grid of the triangulation.

#include <algorithm>
#include <cmath>

#include "computation/contours/triangulation_parts.h"
#include "model/geometry/geometry.h"
#include "model/results/digital_map.h"

namespace {

// floor(v) held to [0, limit - 1]; NaN gives 0.
int clamped_floor(double v, int limit) {
  if (!(v > 0.0)) return 0;
  // The bound is tested on the double before the cast, so a huge or infinite v never reaches an
  // int conversion it doesn't fit. With limit 4, both 3.0 and 7.5 give 3.
  if (v >= limit - 1) return limit - 1;
  return static_cast<int>(std::floor(v));
}

// One bucket more than the whole sizes that fit, so a point on the maximum edge has its own place:
// 25 / 10 gives 3 buckets, and so does 20 / 10 + 1. A zero or NaN quotient gives 1. Above the cap
// of 1.0e6, farther points share the last bucket through clamped_floor.
int bucket_count(double extent, double size) {
  const double n = extent / size;
  if (!(n > 0.0)) return 1;
  return static_cast<int>(std::min(n, 1.0e6)) + 1;
}

}  // namespace

// Inverts m_pPointN, which lists values by place, into a lookup of places by value: {2, 0, 1}
// becomes {1, 2, 0}. Only the reference to the map is kept, so the map must outlive the grid.
TriangulationGrid::TriangulationGrid(const CDigitalMap& m, double ml, double h)
    : map(m), values(m.HeldValues()), meshValues(std::min(m.GetmsCount(), m.HeldValues())), maxLength(ml),
      clearance(h) {
  // The place of every value in the cell sort; an incomplete sort counts
  // as the identity, so every window then spans the whole grid.
  sortPosition.assign(static_cast<std::size_t>(values), -1);
  bool complete = static_cast<int>(m.m_pPointN.size()) >= values;
  for (int i = 0; complete && i < values; ++i) {
    const int v = m.m_pPointN[static_cast<std::size_t>(i)];
    // The initial -1 marks a value not yet placed, so a repeated entry is caught as well as one
    // out of range. If all entries pass, every value has exactly one place.
    if (v < 0 || v >= values || sortPosition[static_cast<std::size_t>(v)] >= 0) {
      complete = false;
    } else {
      sortPosition[static_cast<std::size_t>(v)] = i;
    }
  }
  if (!complete) {
    for (int i = 0; i < values; ++i) sortPosition[static_cast<std::size_t>(i)] = i;
  }
}

CPointD TriangulationGrid::Point(int v) const { return map.ValueAt(v).m_pt; }

int TriangulationGrid::WholeCellX(double x) const {
  return truncate_to_int((x - map.GetMinX()) / maxLength) * 10;
}

int TriangulationGrid::WholeCellY(double y) const {
  return truncate_to_int((y - map.GetMinY()) / maxLength) * 10;
}

// Indices count 10 per cell, so the search reaches one cell to each side, and 5 more sort places
// are added at both ends. The result is clipped to valid places; with no held values hi is -1 and
// the window is empty.
void TriangulationGrid::Window(int ix, int iy, int& lo, int& hi) const {
  lo = std::max(0, map.XSearch(ix - 10, iy - 10, 0) - 5);
  hi = std::min(values - 1, map.XSearch(ix + 10, iy + 10, 1) + 5);
}

PointBuckets::PointBuckets(const TriangulationGrid& grid, const std::vector<int>& members) : grid_(grid) {
  columns_ = bucket_count(grid.map.GetMaxX() - grid.map.GetMinX(), grid.maxLength);
  rows_ = bucket_count(grid.map.GetMaxY() - grid.map.GetMinY(), grid.maxLength);
  std::vector<int> count(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
  auto bucket_of = [&](int v) {
    const CPointD p = grid.Point(v);
    return static_cast<std::size_t>(Row(p.y)) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(Column(p.x));
  };
  // Each count goes one slot up, so that the running sum turns it into bucket starts: sizes 2, 0,
  // 3 are held as {0, 2, 0, 3} and become {0, 2, 2, 5}.
  for (int v : members) ++count[bucket_of(v) + 1];
  for (std::size_t i = 1; i < count.size(); ++i) count[i] += count[i - 1];
  // The starts must be copied before the fill below, which uses count as write cursors and moves
  // them on.
  start_ = count;
  members_.assign(members.size(), 0);
  for (int v : members) members_[static_cast<std::size_t>(count[bucket_of(v)]++)] = v;
}

int PointBuckets::Column(double x) const {
  return clamped_floor((x - grid_.map.GetMinX()) / grid_.maxLength, columns_);
}

int PointBuckets::Row(double y) const { return clamped_floor((y - grid_.map.GetMinY()) / grid_.maxLength, rows_); }

void PointBuckets::Near(CPointD c, double w, std::vector<int>& out) const {
  out.clear();
  // Column and Row clamp, so a box reaching outside the grid still ends at the edge buckets.
  // Buckets are only a coarse choice; the exact box test below decides.
  const int c0 = Column(c.x - w);
  const int c1 = Column(c.x + w);
  const int r0 = Row(c.y - w);
  const int r1 = Row(c.y + w);
  for (int r = r0; r <= r1; ++r) {
    for (int col = c0; col <= c1; ++col) {
      const std::size_t b = static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(col);
      for (int i = start_[b]; i < start_[b + 1]; ++i) {
        const int v = members_[static_cast<std::size_t>(i)];
        const CPointD q = grid_.Point(v);
        if (std::fabs(q.x - c.x) <= w && std::fabs(q.y - c.y) <= w) out.push_back(v);
      }
    }
  }
}

void window_candidates(const TriangulationGrid& grid, const PointBuckets& buckets, CPointD c, int ix, int iy,
                      std::vector<int>& out) {
  int lo = 0;
  int hi = 0;
  grid.Window(ix, iy, lo, hi);
  buckets.Near(c, grid.maxLength, out);
  const auto& place = grid.sortPosition;
  // Being near c is not enough: a value must also have its sort place within the inclusive window.
  std::erase_if(out, [&](int v) {
    const int at = place[static_cast<std::size_t>(v)];
    return at < lo || at > hi;
  });
  // Places are distinct, so the order is fixed whatever the bucket order was. connect_candidates
  // tries its pairs in this order, and its result can depend on it.
  std::sort(out.begin(), out.end(), [&](int a, int b) {
    return place[static_cast<std::size_t>(a)] < place[static_cast<std::size_t>(b)];
  });
}

bool blocks_segment(CPointD a, CPointD b, CPointD k, double h) {
  // Cheap rejection by the segment's box grown by h: for (0,0)-(10,0) and h = 1, the point (5,2)
  // stops at the y test without a foot being computed.
  if (k.x < std::min(a.x, b.x) - h || k.x > std::max(a.x, b.x) + h) return false;
  if (k.y < std::min(a.y, b.y) - h || k.y > std::max(a.y, b.y) + h) return false;
  double fx = 0.0;
  double fy = 0.0;
  if (ycal_asi(a.x, a.y, b.x, b.y, k.x, k.y, &fx, &fy, 0) != 0) return false;
  // Strictly less, so a point exactly h away does not block, and h = 0 blocks nothing.
  return std::hypot(k.x - fx, k.y - fy) < h;
}

// Stores the smaller value number first, which lets CornerTest::Accept find a duplicate with one
// comparison. The returned number is the index in edges and stays valid as the vector grows,
// unlike a reference.
int EdgeStore::Add(int i, int j, double length, int cellX, int cellY) {
  CTriLineZokusei e;
  e.m_nPointSt = std::min(i, j);
  e.m_nPointEd = std::max(i, j);
  e.m_dLength = length;
  e.m_nIndexX = cellX;
  e.m_nIndexY = cellY;
  edges.push_back(e);
  return static_cast<int>(edges.size()) - 1;
}
