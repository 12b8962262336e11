#pragma once

// What a closed polygon (world metres) encloses of the plan for the area
// deletions: the lines of mode 48 and the free points of mode 49.

#include <vector>

class CPolyLine;
class CVORN_WINDoc;
class PointAdjacency;

// Every used line, in slot order, whose two stored end points lie inside
// `ring` and that belongs to no block.
std::vector<int> lines_inside(const CVORN_WINDoc& doc, const CPolyLine& ring);

// Every used point, in slot order, that lies inside `ring` and has no line
// in the tool's point adjacency.
std::vector<int> free_points_inside(const CVORN_WINDoc& doc, const PointAdjacency& adjacency, const CPolyLine& ring);
