#pragma once

// The point adjacency a tool follows (model/point_adjacency.h), made from
// the line table: the lines of the kinds the tool's mode follows.

#include <vector>

#include "model/point_adjacency.h"

class CLine;
class CLineZokusei;
class CVORN_WINDoc;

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
