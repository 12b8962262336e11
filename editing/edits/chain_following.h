#pragma once

// The chain following of the block and depth-line tools: the lines joined
// end to end with a picked line over the point adjacency the tool follows
// (editing/edits/point_adjacency.h).

#include <vector>

class CVORN_WINDoc;
class PointAdjacency;

// An ordered list of points and lines: line k joins points k and k + 1.
struct Chain {
  std::vector<int> points;
  std::vector<int> lines;
  bool empty() const { return lines.empty(); }
  // A ring: its first and last point are the same point.
  bool ring() const { return points.size() > 2 && points.front() == points.back(); }
};

// How the walk treats a point where more than two followed lines meet.
enum class ChainWalk {
  PassBranches = 1,    // the second walk takes the sharpest right turn
  StopAtBranches = 2,  // both walks stop there
};

// The longest chain followed: the capacity of the line table.
inline constexpr int kChainCapacity = 10000;

// Follows the chain through `line` over `adjacency`, which it walks from
// `from` to `to` (its own two end points, in either order). The result runs along the picked
// line in that direction. A walk ends at an open end, at a branching point
// (in the way the walk says), when the chain closes (also when the second
// walk comes back to the point where the first one stopped, so a ring
// through a branching point closes in both ways of walking), when it would
// come back to any other point it holds already, and at the capacity.
// Lines whose two ends are the same point are never followed; such a
// picked line, or a line that does not join `from` and `to`, gives an empty
// chain.
Chain renzoku_line(const CVORN_WINDoc& doc, const PointAdjacency& adjacency, int line, ChainWalk walk, int from,
                   int to);
