#pragma once

// Phase 4 of the triangulation: the edges closed into triangles, and the
// water test of the triangles that touch a boundary.

#include <functional>
#include <vector>

#include "model/geometry/point.h"
#include "model/results/tri_line.h"

class CTriangleTable;

// Is the centroid (computation frame) of a boundary triangle in water?
using WaterTest = std::function<bool(CPointD)>;

// Fills the triangle table (corners, edges, edge sides, count) from the
// edge list. `free_value` marks the values away from every boundary.
void close_triangles(const std::vector<CTriLineZokusei>& edges, const std::vector<CPointD>& points,
                    const std::vector<char>& free_value, const WaterTest& in_water, CTriangleTable& table);
