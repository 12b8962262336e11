#pragma once

// The triangles of the result triangulation: per triangle its three edges
// (numbers in the edge list) and its three corner values (indices in the
// result grid), the least and greatest corner value of each result kind and
// the element-centre flag; per edge the triangles on its two sides.

#include <vector>

class CContGroup;
class CDigitalMap;
namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

class CTriangleTable {
 public:
  // Side of an edge without a triangle, and one whose triangle the water
  // test rejected.
  static constexpr int kNoTriangle = -1;
  static constexpr int kRejected = -2;

  // Sizes the edge, corner, least and greatest arrays for `triangles`.
  void Allocate(int triangles);
  // Sizes the edge-to-triangle array for `edges` (every side -1).
  void AllocateEdgeTri(int edges);
  // Frees every array and sets the count to 0.
  void Clear();

  int Edge(int triangle, int k) const;
  int Corner(int triangle, int k) const;

  // Least and greatest corner value of each kind per triangle, and of all
  // triangles as the contour groups' ranges (0 to 0 without triangles).
  void RebuildRanges(const CDigitalMap& map, CContGroup (&groups)[2]);
  // 1 for a triangle with a corner at or beyond the mesh values, else 0.
  void RebuildExtraFlags(int mesh_values);

  // The companion-file part. The edge count is that of the edge list; on
  // load it and the value count bound the numbers read back.
  void Serialize(platform::ArchiveWriter& ar, int edge_count) const;
  void Serialize(platform::ArchiveReader& ar, int edge_count, int value_count);

  int m_nTriCount = 0;
  std::vector<int> m_pTriEdge;
  std::vector<int> m_pTriValue;
  std::vector<double> m_pTriMin[2];
  std::vector<double> m_pTriMax[2];
  std::vector<int> m_pEdgeTri;
  std::vector<int> m_pTriExtra;
};
