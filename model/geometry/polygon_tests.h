#pragma once

// Point-in-polygon tests by summed angles, the orientation of a closed
// polygon, and the self-crossing test for a polygon being drawn.
//
// A ring is an array of n + 1 points whose last repeats the first (n edges).

#include "model/geometry/point.h"

class CPolyLine;

// Sum of the angle steps seen from (x, y) while walking the ring's n edges,
// forward (direction 0) or backward (any other direction). A point inside a
// ring walked clockwise (y up) gives +2 pi, counter-clockwise -2 pi, a point
// outside 0.
double summed_angle(double x, double y, const CPointD* ring, int n, int direction);

// 0 inside, 1 outside, whichever way the ring turns.
int kchk_naigai(double x, double y, const CPointD* ring, int n, int direction);

// For a ring in screen units (y down): 0 inside, 1 outside, 2 when the walk
// in `direction` does not turn clockwise in the y-up frame.
int ychk_naigai(double x, double y, const CPointD* ring, int n, int direction);

// 1 counter-clockwise (y up), 0 clockwise, -1 null or empty.
int ave_chk_Left_Right(const CPolyLine* polygon);

// Walks the polygon from its head (direction 0) or from its tail: 0 inside,
// 1 outside, 2 when the walk is not clockwise and for a null or empty polygon.
// Pass the direction ave_chk_Left_Right gives.
int ave_chk_naigai(double x, double y, int direction, const CPolyLine* polygon);

// May the polygon being drawn take the new side (x1, y1)-(x2, y2) from its
// last point? 1 refused (it crosses an earlier side, or goes straight back
// onto the point before the last), 0 allowed. Closing onto the first point
// is allowed.
int ave_chk_ktn(double x1, double y1, double x2, double y2, const CPolyLine* polygon);
