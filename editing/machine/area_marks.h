#pragma once

// What a view's area deletion marks inside its closed polygon while it asks
// whether to delete (tool modes 108 and 113). The view holds the marks, not
// the document, so that only the asking view shows them: the shown mesh
// values inside the polygon, by number with the point each had, and the
// contour vertices inside it, by their line's identity. A mark whose value
// or line has changed since (in any window) no longer stands: it is
// dropped, never written.

#include <vector>

#include "model/geometry/point.h"

class CContGroup;
class CDigitalMap;
class CPolyLine;

struct AreaMarks {
  struct Value {
    int number = -1;
    CPointD at;
    bool operator==(const Value&) const = default;
  };
  struct Vertex {
    int line = -1;
    long id = 0;
    int vertex = -1;
    bool operator==(const Vertex&) const = default;
  };

  // By number; by line, then vertex.
  std::vector<Value> values;
  // Of the contour group of slot `slot` (0 Kd, 1 the wave height).
  std::vector<Vertex> vertices;
  int slot = 0;

  bool empty() const { return values.empty() && vertices.empty(); }
  void clear() {
    values.clear();
    vertices.clear();
  }
  bool marks_value(int number) const;
  // Both ends of segment `segment` of line `line` are marked.
  bool marks_segment(int line, int segment) const;
};

// The shown mesh values inside the ring and the vertices of the group's
// lines inside it (the ring in world coordinates, the values and vertices
// in the computation frame of `origin` and the screen angle in degrees).
std::vector<AreaMarks::Value> values_inside(const CDigitalMap& map, CPointD origin, double angle, const CPolyLine& ring);
std::vector<AreaMarks::Vertex> vertices_inside(const CContGroup& group, CPointD origin, double angle,
                                               const CPolyLine& ring);

// Drops the marks that no longer stand: a value no longer shown or not at
// its point, a vertex whose line in its place is another one or has no
// such vertex, every vertex when `slot` is not the marks' slot. True when
// any went.
bool drop_fallen_area_marks(AreaMarks& marks, const CDigitalMap& map, const CContGroup& group, int slot);

// What the answer Yes deletes of the marks that stand: the marked values
// are hidden, and so is every contour segment whose two ends are marked.
void hide_marked_values(CDigitalMap& map, const AreaMarks& marks);
void hide_marked_segments(CContGroup& group, const AreaMarks& marks);
