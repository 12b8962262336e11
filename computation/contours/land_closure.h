#pragma once

// Closing a land polygon around the computation area: the rectangle of the
// area in screen units and the path that runs from the coastline's exit
// point, just outside the border, round to its entry point.

#include <vector>

#include "model/geometry/point.h"

class CCalArea;
class CGamen;

// How far the closing path runs outside the computation area, screen units.
inline constexpr double kOutlinePush = 10.0;

struct AreaRectangle {
  CPointD upper;  // largest screen x and y
  CPointD lower;  // least screen x and y
};

// The rectangle spanned by the area's origin node and its far node.
AreaRectangle area_rectangle_of(const CCalArea& area, double angle, const CGamen& screen);

// `points` runs from the entry point through the coastline to the exit
// point. Appends the exit pushed outward, the pushed corners from the exit
// side round to the entry side and the entry pushed outward, then the first
// point again. An entry or exit that lies off the border (a chain ending
// inside the area) is first joined to the nearest border point.
void close_around_area(const AreaRectangle& area, std::vector<CPointD>& points);
