#pragma once

// The digitiser sheet: from a reading (0.1 mm units on the sheet) to the
// world point of the drawing laid on it, and the sheet angle from the two
// ends of a horizontal reference line of the drawing.

#include <optional>

#include "model/geometry/point.h"

class CTablet;

// One sheet unit in world metres at scale 1:N.
double sheet_unit_metres(int scale);

// The world point of `reading`: its offset from the base point's reading,
// in metres, turned counter-clockwise by the sheet angle and added to the
// base point's world coordinates, rounded to 3 decimals.
CPointD sheet_to_world(const CTablet& sheet, const CPointD& reading);

// The sheet angle (degrees) of a horizontal line read from its left end to
// its right end: 0 when the right end lies straight to the right, negative
// when the line rises to the right. None when both readings are at the
// same place.
std::optional<double> sheet_angle(const CPointD& left, const CPointD& right);
