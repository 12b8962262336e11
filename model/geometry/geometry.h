#pragma once

// Plane geometry over doubles: similarity transform, dot and cross products,
// foot of a perpendicular, segment intersection, offsets along and across a
// line, angles and element counts. Results go back through the return value
// and through the output pointers given last; nothing keeps state.

#include <numbers>

#include "model/geometry/point.h"

// Turns (x, y) about (x0, y0) by -theta (c = cos theta, s = sin theta),
// scales by k and moves to (ox, oy). Returns 0.
inline int dcal_cvt(double x, double y, double x0, double y0, double c, double s, double k, double ox,
                    double oy, double* X, double* Y) {
  *X = ox + k * ((x - x0) * c + (y - y0) * s);
  *Y = oy + k * ((y - y0) * c - (x - x0) * s);
  return 0;
}

// (x1 - x0)(x3 - x2) + (y1 - y0)(y3 - y2)
double dcal_vec1(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                 double y3);

// (x1 - x0)(y3 - y2) - (y1 - y0)(x3 - x2)
double dcal_vec2(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                 double y3);

// Foot of the perpendicular from (x, y) onto the line P0P1, written also
// when it lies outside the segment. 0 foot on the segment, 1 outside,
// -1 for a line of zero length (nothing written).
int dcal_asi(double x0, double y0, double x1, double y1, double x, double y, double* fx,
             double* fy);

// As dcal_asi with the range -1e-9 < t < 1.000000001 for 0. Outside it,
// mode 1 writes the overshoot (|t| before P0, t - 1 beyond P1) in place of
// the foot's x.
int ycal_asi(double x0, double y0, double x1, double y1, double x, double y, double* fx,
             double* fy, int mode);

// Crossing of the segments P1P2 and Q1Q2. 0 crossing on both (end points
// count), 1 crossing outside one of them, -1 parallel (nothing written).
int dcal_ktn(double px1, double py1, double px2, double py2, double qx1, double qy1, double qx2,
             double qy2, double* cx, double* cy);

// As dcal_ktn; the result is -1 for parallel segments, else the sum of
// 1 (crossing outside P1P2) and 2 (crossing outside Q1Q2).
int dcal_ktn1(double px1, double py1, double px2, double py2, double qx1, double qy1, double qx2,
              double qy2, double* cx, double* cy);

// The point at distance d from P1 across the line P0P1, on the side reached
// by turning P0->P1 by +90 degrees (y up). -1 for a degenerate line.
int jcal_vrt(double x0, double y0, double x1, double y1, double d, double* x, double* y);

// The point on the line P0P1 at distance d beyond P1. -1 for a degenerate line.
int jcal_hrz(double x0, double y0, double x1, double y1, double d, double* x, double* y);

// Counter-clockwise angle from the direction P0P2 to the direction P0P1,
// in [0, 2 pi).
double jcal_rad(double x0, double y0, double x1, double y1, double x2, double y2);

// Number of boundary elements of length e on the segment pq:
// floor(|pq| / e) + 1. A count that does not fit an int (e of 0 or below,
// or far too small) gives INT_MAX.
int bun_cal(CPointD p, CPointD q, double e);

// Degrees to radians.
inline double radians_of(double degrees) { return degrees * std::numbers::pi / 180.0; }
