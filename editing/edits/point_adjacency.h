#pragma once

// The point adjacency: for each point, the lines of the followed kinds that
// end at it (the points' own line lists). It is no maintained index: the
// commands that follow lines rebuild it from the line table when they are
// chosen and use it until the next rebuild.

#include <vector>

#include "model/sokuten.h"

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

// Empties every point's list, then appends every used line of the followed
// kinds, in slot order, to the lists of its start and end point. A point
// where more lines meet than its list holds keeps a full list, so it still
// counts as a branching point.
void rebuild_point_adjacency(PointAdjacency adjacency, const CLine& lines, LinesFollowed which);
void rebuild_point_adjacency(CVORN_WINDoc& doc, LinesFollowed which);

// For every point number: whether a used line of the line table starts or
// ends at it now (whatever the adjacency says).
std::vector<bool> points_ending_lines(const CVORN_WINDoc& doc);
