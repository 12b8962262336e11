#pragma once

// A segment clipped to a rectangle, and the rectangle side a point lies on.
// Rectangles are given by their upper (larger x and y) and lower corners.

#include "model/geometry/point.h"

// Clips the segment (x1, y1)-(x2, y2) to the rectangle in place.
//  0  both ends inside (or on the border), or the segment runs through
//     corners (three or four crossings): nothing changed
// -1  no crossing: nothing changed
//  1  the start was moved onto the border
//  2  the end was moved onto the border
//  3  both ends were moved (the new start is the crossing nearer the old start)
int l_soto(double* x1, double* y1, double* x2, double* y2, CPointD upper, CPointD lower);

// The side of the rectangle that carries p (within 0.0001): 0 left (upward
// from the lower-left corner), 1 top, 2 right, 3 bottom, clockwise with y up;
// -1 when none. Writes the distance from the side's start corner to the foot
// of the perpendicular from p (for -1, that of side 3).
int keisan_ln(CPointD upper, CPointD lower, CPointD p, double* distance);
