#pragma once

// The point adjacency: for each point of the plan, the lines of the kinds a
// tool follows that end at it. It is working data of one view's tools (the
// chain following, the deletion of free points), made from the document's
// line table when a mode is entered and made again after every change of
// the document (below: the lines of the kinds the tool's mode follows).
// The document never holds it and no file stores it.

#include <vector>

class CLine;
class CLineZokusei;
class CVORN_WINDoc;

inline constexpr int kPointLineSlots = 8;

// The lines that end at one point: at most 8; a point where more meet keeps
// a full list, so it still counts as a branching point.
class PointLines {
 public:
  PointLines();
  bool operator==(const PointLines&) const = default;

  // Entry k (0 to 7); -1 when empty or outside the list.
  int GetLineNo(int k) const;
  int GetLineCnt() const { return m_nLineCnt; }
  // Empties the list.
  bool RsetLineCnt();
  // Appends a line; false, and nothing changed, when the list holds 8.
  bool SetLineNo(int line);

 private:
  int m_nLineNo[kPointLineSlots];
  int m_nLineCnt = 0;
};

class PointAdjacency {
 public:
  // Every one of `points` points without a line (0: no point at all).
  void reset(int points);
  // Appends `line` to the list of `point`; false for a number outside or a
  // full list.
  bool add(int point, int line);
  // The lines at `point`; an empty list for a number outside.
  const PointLines& at(int point) const;
  int point_count() const { return static_cast<int>(lists_.size()); }

 private:
  std::vector<PointLines> lists_;
};

// Which lines a command follows, by their flag (0 ordinary, 1 terrain,
// 2 island, 3 water depth).
enum class LinesFollowed {
  All,        // point delete, point area delete
  NotDepth,   // terrain block (flag not 3)
  Flagged,    // water-area block and its edit (flag not 0)
  Ordinary,   // depth line set (flag 0)
  Depth,      // depth line release (flag 3)
};

bool is_followed(const CLineZokusei& line, LinesFollowed which);

// Empties every list (one for each slot of the point table), then appends
// every used line of the followed kinds, in slot order, to the lists of its
// start and end point.
void rebuild_point_adjacency(PointAdjacency& adjacency, const CLine& lines, LinesFollowed which);
// The same, into an adjacency of its own.
PointAdjacency point_adjacency_of(const CLine& lines, LinesFollowed which);

// For every point number: whether a used line of the line table starts or
// ends at it now (whatever an adjacency says).
std::vector<bool> points_ending_lines(const CVORN_WINDoc& doc);
