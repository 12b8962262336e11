/*
 * Keeps the triangulation as flat arrays, three entries per triangle and two per edge, and moves
 * them to and from the companion file. Reading restores only the edge, corner and side numbers.
 * The ranges and element-centre flags must then be rebuilt against the loaded grid, whose values
 * the corners index.
 */
#include "model/results/triangle_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/results/cont_group.h"
#include "model/results/digital_map.h"
#include "model/results/result_archive.h"
#include "platform/archive.h"

namespace {

std::size_t size_of(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

// Lets readers and the writer run past a short array and get the fallback instead.
int entry(const std::vector<int>& v, std::size_t i, int fallback) { return i < v.size() ? v[i] : fallback; }

}  // namespace

// Leaves the edge-to-triangle array and the element-centre flags alone; they are sized elsewhere.
void CTriangleTable::Allocate(int triangles) {
  m_nTriCount = std::max(triangles, 0);
  m_pTriEdge.assign(size_of(m_nTriCount) * 3, 0);
  m_pTriValue.assign(size_of(m_nTriCount) * 3, 0);
  for (int k = 0; k < 2; ++k) {
    m_pTriMin[k].assign(size_of(m_nTriCount), 0.0);
    m_pTriMax[k].assign(size_of(m_nTriCount), 0.0);
  }
}

void CTriangleTable::AllocateEdgeTri(int edges) { m_pEdgeTri.assign(size_of(edges) * 2, kNoTriangle); }

void CTriangleTable::Clear() {
  for (int k = 0; k < 2; ++k) {
    m_pTriMin[k].clear();
    m_pTriMax[k].clear();
  }
  m_pEdgeTri.clear();
  m_pTriEdge.clear();
  m_pTriValue.clear();
  m_pTriExtra.clear();
  m_nTriCount = 0;
}

// Edge 2 of triangle 4 is entry 4 * 3 + 2 = 14. A negative triangle or k counts as 0, and a
// position past the end gives 0.
int CTriangleTable::Edge(int triangle, int k) const {
  return entry(m_pTriEdge, size_of(triangle) * 3 + size_of(k), 0);
}

int CTriangleTable::Corner(int triangle, int k) const {
  return entry(m_pTriValue, size_of(triangle) * 3 + size_of(k), 0);
}

void CTriangleTable::RebuildRanges(const CDigitalMap& map, CContGroup (&groups)[2]) {
  for (int kind = 0; kind < 2; ++kind) {
    m_pTriMin[kind].assign(size_of(m_nTriCount), 0.0);
    m_pTriMax[kind].assign(size_of(m_nTriCount), 0.0);
    // Starting from opposite extremes lets the first triangle set both limits.
    double least = CDigitalMap::kNotSet;
    double greatest = -CDigitalMap::kNotSet;
    for (int t = 0; t < m_nTriCount; ++t) {
      const double a = map.GetValue(Corner(t, 0)).GetKDH(kind);
      const double b = map.GetValue(Corner(t, 1)).GetKDH(kind);
      const double c = map.GetValue(Corner(t, 2)).GetKDH(kind);
      const double lo = std::min({a, b, c});
      const double hi = std::max({a, b, c});
      m_pTriMin[kind][size_of(t)] = lo;
      m_pTriMax[kind][size_of(t)] = hi;
      least = std::min(least, lo);
      greatest = std::max(greatest, hi);
    }
    // Without triangles the starting extremes would otherwise reach the contour groups as their
    // range.
    if (m_nTriCount <= 0) least = greatest = 0.0;
    groups[kind].SetMinKDH(least);
    groups[kind].SetMaxKDH(greatest);
  }
}

void CTriangleTable::RebuildExtraFlags(int mesh_values) {
  m_pTriExtra.assign(size_of(m_nTriCount), 0);
  for (int t = 0; t < m_nTriCount; ++t) {
    for (int k = 0; k < 3; ++k) {
      // Element-centre values follow the mesh values, so with 80 mesh values corner 79 leaves the
      // flag at 0 and corner 80 sets it.
      if (Corner(t, k) >= mesh_values) m_pTriExtra[size_of(t)] = 1;
    }
  }
}

// Sides are written for edge_count edges, not for the array's own length, because the reader takes
// that number from the edge list.
void CTriangleTable::Serialize(platform::ArchiveWriter& ar, int edge_count) const {
  const std::size_t triangles = size_of(m_nTriCount);
  ar.put_int32(static_cast<std::int32_t>(triangles));
  for (std::size_t i = 0; i < triangles * 3; ++i) ar.put_int32(entry(m_pTriEdge, i, 0));
  for (std::size_t i = 0; i < triangles * 3; ++i) ar.put_int32(entry(m_pTriValue, i, 0));
  for (std::size_t i = 0; i < size_of(edge_count) * 2; ++i) ar.put_int32(entry(m_pEdgeTri, i, kNoTriangle));
}

void CTriangleTable::Serialize(platform::ArchiveReader& ar, int edge_count, int value_count) {
  const int triangles = read_bounded(ar, 0, std::numeric_limits<int>::max(), "triangle count");
  // Six ints per triangle and two per edge: 10 triangles and 21 edges need 240 + 168 = 408 bytes.
  // Checked before Clear, so a short file leaves the old table in place.
  require_bytes(ar, static_cast<std::uint64_t>(triangles) * 24 + size_of(edge_count) * 8, "triangle table");
  Clear();
  if (triangles > 0) Allocate(triangles);
  // Without triangles this array is empty and nothing is read, so an edge count of 0 does no harm
  // here.
  for (int& e : m_pTriEdge) e = read_bounded(ar, 0, edge_count - 1, "triangle edge");
  for (int& v : m_pTriValue) v = read_bounded(ar, 0, value_count - 1, "triangle corner");
  if (edge_count > 0) AllocateEdgeTri(edge_count);
  // The lower bound admits both markers, -1 and -2; with no triangles the upper bound is -1 and
  // only they pass.
  for (int& t : m_pEdgeTri) t = read_bounded(ar, kRejected, triangles - 1, "edge triangle");
}
