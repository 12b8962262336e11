/*
 * Gathers the shown mesh values and the contour vertices inside a ring as marks, and later hides
 * what they mark. Each mark carries evidence of what it was taken from: the mesh point of a value,
 * the line id of a vertex. The two gathering functions fill the lists in ascending order, which
 * the binary searches of marks_value and marks_segment need. drop_fallen_area_marks prunes the
 * lists by the same tests that the hiding functions repeat before each write.
 */
#include "editing/machine/area_marks.h"

#include <algorithm>
#include <span>

#include "model/geometry/area_test.h"
#include "model/results/cont_group.h"
#include "model/results/digital_map.h"

namespace {

// The number is checked against both counts before the flag and the value are read, so a mark left
// from a larger map ends here. The points are compared exactly.
bool value_stands(const CDigitalMap& map, const AreaMarks::Value& v) {
  return v.number >= 0 && v.number < std::min(map.GetmsCount(), map.HeldValues()) && map.GetDrawFlag(v.number) != 0 &&
         map.ValueAt(v.number).GetPoint() == v.at;
}

// An id of 0 never stands, so a line without an identity cannot be matched through it.
bool vertex_stands(const CContGroup& group, const AreaMarks::Vertex& v) {
  return v.id != 0 && group.PGetId(v.line) == v.id && v.vertex >= 0 &&
         v.vertex < static_cast<int>(group.PHeldPoints(v.line).size());
}

bool vertex_before(const AreaMarks::Vertex& a, int line, int vertex) {
  return a.line < line || (a.line == line && a.vertex < vertex);
}

bool marks_vertex(const std::vector<AreaMarks::Vertex>& vertices, int line, int vertex) {
  const auto it = std::lower_bound(vertices.begin(), vertices.end(), vertex, [line](const AreaMarks::Vertex& v, int j) {
    return vertex_before(v, line, j);
  });
  return it != vertices.end() && it->line == line && it->vertex == vertex;
}

}  // namespace

bool AreaMarks::marks_value(int number) const {
  const auto it = std::lower_bound(values.begin(), values.end(), number,
                                   [](const Value& v, int n) { return v.number < n; });
  return it != values.end() && it->number == number;
}

bool AreaMarks::marks_segment(int line, int segment) const {
  // Segment j needs vertices j and j + 1: with vertices 3, 4 and 6 marked, only segment 3 is
  // marked.
  return marks_vertex(vertices, line, segment) && marks_vertex(vertices, line, segment + 1);
}

std::vector<AreaMarks::Value> values_inside(const CDigitalMap& map, CPointD origin, double angle, const CPolyLine& ring) {
  const AreaTest area(origin, angle, &ring);
  std::vector<AreaMarks::Value> inside;
  const int mesh_values = std::min(map.GetmsCount(), map.HeldValues());
  for (int i = 0; i < mesh_values; ++i) {
    const CPointD at = map.ValueAt(i).GetPoint();
    if (map.GetDrawFlag(i) != 0 && area.Contains(at)) inside.push_back({i, at});
  }
  return inside;
}

std::vector<AreaMarks::Vertex> vertices_inside(const CContGroup& group, CPointD origin, double angle,
                                               const CPolyLine& ring) {
  const AreaTest area(origin, angle, &ring);
  std::vector<AreaMarks::Vertex> inside;
  // Lines and their vertices are walked upwards, which gives the order marks_vertex searches by.
  // Vertices are taken whether or not their segment is visible.
  for (int l = 0; l < group.GetmyCount(); ++l) {
    const std::span<const CContPoint> points = group.PHeldPoints(l);
    for (std::size_t j = 0; j < points.size(); ++j)
      if (area.Contains(points[j].m_pt)) inside.push_back({l, group.PGetId(l), static_cast<int>(j)});
  }
  return inside;
}

bool drop_fallen_area_marks(AreaMarks& marks, const CDigitalMap& map, const CContGroup& group, int slot) {
  const std::size_t before = marks.values.size() + marks.vertices.size();
  std::erase_if(marks.values, [&map](const AreaMarks::Value& v) { return !value_stands(map, v); });
  // The ids were read from the group of the marks' own slot, so testing them against another group
  // would prove nothing.
  if (slot != marks.slot) marks.vertices.clear();
  std::erase_if(marks.vertices, [&group](const AreaMarks::Vertex& v) { return !vertex_stands(group, v); });
  return marks.values.size() + marks.vertices.size() != before;
}

void hide_marked_values(CDigitalMap& map, const AreaMarks& marks) {
  for (const AreaMarks::Value& v : marks.values)
    if (value_stands(map, v)) map.SetDrawFlag(v.number, 0);
}

void hide_marked_segments(CContGroup& group, const AreaMarks& marks) {
  for (const AreaMarks::Vertex& v : marks.vertices) {
    if (!vertex_stands(group, v) || !marks.marks_segment(v.line, v.vertex)) continue;
    // marks_segment only shows that both ends are in the list; the end vertex must also still
    // exist on the line.
    const AreaMarks::Vertex end{v.line, v.id, v.vertex + 1};
    if (!vertex_stands(group, end)) continue;
    CContPoint start = group.PGetContPoint(v.line, v.vertex);
    start.m_nVisible = 0;
    group.PSetContPoint(v.line, v.vertex, start);
  }
}
