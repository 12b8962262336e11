#pragma once

// One contour line: its value and its vertices. A vertex carries the flags
// of the segment that starts at it (label, visibility) and a transient
// deletion mark.

#include <vector>

#include "model/geometry/point.h"

namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

class CContPoint {
 public:
  // The point, then the label and visible flags; the mark is not stored.
  void Serialize(platform::ArchiveWriter& ar) const;
  void Serialize(platform::ArchiveReader& ar);

  CPointD m_pt;
  // 1 when a height label stands on the segment that starts here.
  int m_nLabel = 0;
  // 1 while the vertex is marked for deletion; never stored.
  int m_nDelMark = 0;
  // 1 when the segment from this vertex to the next is drawn.
  int m_nVisible = 1;
};

class CContPolyLine {
 public:
  int GetCount() const { return m_nCount; }
  void SetCount(int n) { m_nCount = n; }
  double GetZ() const { return m_dZ; }
  void SetZ(double z) { m_dZ = z; }
  // Allocates GetCount() default vertices (none when the count is 0 or
  // less) and gives the line a new identity.
  void NewMemPoint();
  void DelMemPoint() { m_pPoint.clear(); }
  bool HasPoints() const { return !m_pPoint.empty(); }
  // A copy of vertex i, a default vertex when there is none.
  CContPoint GetContPoint(int i) const;
  void SetContPoint(int i, const CContPoint& point);
  // Vertex i itself; null when there is none.
  CContPoint* PointAt(int i);
  // The vertex count, the value, then the vertices.
  void Serialize(platform::ArchiveWriter& ar) const;
  void Serialize(platform::ArchiveReader& ar);

  int m_nCount = 0;
  double m_dZ = 0.0;
  std::vector<CContPoint> m_pPoint;
  // The line's identity: a new one each time its vertices are made (the
  // line traced or read), never given before while the program runs, 0
  // for a line that has none; copies keep it. No file holds it. A tool
  // holds a line by it, so that a line traced anew in its place is
  // another line.
  long m_nId = 0;

 private:
  int Held() const;
};
