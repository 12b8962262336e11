/*
 * Works out feet and crossings with a line parameter that is 0 at the first point and 1 at the
 * second, so one number gives both the position and whether it lies within the segment. The dot
 * and cross products supply these parameters. Lines too short or too nearly parallel to divide by
 * are reported as -1 before any output is written.
 */
#include "model/geometry/geometry.h"

#include <climits>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegenerate = 1e-10;

// Parameter of the foot of the perpendicular from P onto P0P1; false for a
// line of zero length.
bool foot_parameter(double x0, double y0, double x1, double y1, double x, double y, double* t) {
  const double l2 = (x0 - x1) * (x0 - x1) + (y0 - y1) * (y0 - y1);
  // l2 is a squared length, so lines shorter than about 1e-5 count as having no length.
  if (std::fabs(l2) < kDegenerate) return false;
  *t = dcal_vec1(x0, y0, x1, y1, x0, y0, x, y) / l2;
  return true;
}

double distance(double x0, double y0, double x1, double y1) {
  return std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
}

double positive_angle(double dy, double dx) {
  double a = std::atan2(dy, dx);
  if (a < 0.0) a += 2.0 * std::numbers::pi;
  return a;
}

}  // namespace

double dcal_vec1(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                 double y3) {
  return (x1 - x0) * (x3 - x2) + (y1 - y0) * (y3 - y2);
}

double dcal_vec2(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                 double y3) {
  return (x1 - x0) * (y3 - y2) - (y1 - y0) * (x3 - x2);
}

int dcal_asi(double x0, double y0, double x1, double y1, double x, double y, double* fx,
             double* fy) {
  double t = 0.0;
  if (!foot_parameter(x0, y0, x1, y1, x, y, &t)) return -1;
  *fx = x0 * (1.0 - t) + t * x1;
  *fy = y0 * (1.0 - t) + t * y1;
  return (t >= 0.0 && t <= 1.0) ? 0 : 1;
}

int ycal_asi(double x0, double y0, double x1, double y1, double x, double y, double* fx,
             double* fy, int mode) {
  double t = 0.0;
  if (!foot_parameter(x0, y0, x1, y1, x, y, &t)) return -1;
  *fx = x0 * (1.0 - t) + t * x1;
  *fy = y0 * (1.0 - t) + t * y1;
  if (t > -1e-9 && t < 1.000000001) return 0;
  // Here fx stops being a coordinate while fy stays one: for the line (0, 0)-(10, 0) and the point
  // (12, 5), t is 1.2 and fx becomes 0.2.
  if (mode == 1) *fx = t < 0.0 ? std::fabs(t) : t - 1.0;
  return 1;
}

int dcal_ktn1(double px1, double py1, double px2, double py2, double qx1, double qy1, double qx2,
              double qy2, double* cx, double* cy) {
  const double d = dcal_vec2(px1, py1, px2, py2, qx1, qy1, qx2, qy2);
  // The cross product shrinks with both lengths, so very short segments also count as parallel.
  if (std::fabs(d) < kDegenerate) return -1;
  const double t = dcal_vec2(px1, py1, qx1, qy1, qx1, qy1, qx2, qy2) / d;
  const double u = dcal_vec2(qx1, qy1, px1, py1, px1, py1, px2, py2) /
                   dcal_vec2(qx1, qy1, qx2, qy2, px1, py1, px2, py2);
  // Either line gives the same point apart from rounding. For (0, 0)-(10, 0) and (5, -5)-(5, 5), d
  // is 100 and t and u are both 0.5, so the crossing is (5, 0) and the result 0.
  if (std::fabs(t) <= std::fabs(u)) {
    *cx = px1 * (1.0 - t) + t * px2;
    *cy = py1 * (1.0 - t) + t * py2;
  } else {
    *cx = qx1 * (1.0 - u) + u * qx2;
    *cy = qy1 * (1.0 - u) + u * qy2;
  }
  int bits = 0;
  if (t < 0.0 || t > 1.0) bits += 1;
  if (u < 0.0 || u > 1.0) bits += 2;
  return bits;
}

int dcal_ktn(double px1, double py1, double px2, double py2, double qx1, double qy1, double qx2,
             double qy2, double* cx, double* cy) {
  const int bits = dcal_ktn1(px1, py1, px2, py2, qx1, qy1, qx2, qy2, cx, cy);
  if (bits < 0) return -1;
  return bits == 0 ? 0 : 1;
}

// From (0, 0) to (10, 0) with d = 2 this gives (10, 2); a negative d goes to the other side of the
// line.
int jcal_vrt(double x0, double y0, double x1, double y1, double d, double* x, double* y) {
  const double r = distance(x0, y0, x1, y1);
  if (r < kDegenerate) return -1;
  *x = x1 + (d / r) * (y0 - y1);
  *y = y1 + (d / r) * (x1 - x0);
  return 0;
}

// From (0, 0) to (10, 0) with d = 2 this gives (12, 0); a negative d stops short of P1.
int jcal_hrz(double x0, double y0, double x1, double y1, double d, double* x, double* y) {
  const double r = distance(x0, y0, x1, y1);
  if (r < kDegenerate) return -1;
  *x = x0 + ((r + d) / r) * (x1 - x0);
  *y = y0 + ((r + d) / r) * (y1 - y0);
  return 0;
}

double jcal_rad(double x0, double y0, double x1, double y1, double x2, double y2) {
  double a = positive_angle(y1 - y0, x1 - x0) - positive_angle(y2 - y0, x2 - x0);
  // With P1 at 0 and P2 at 90 degrees the difference is -90, which becomes 270.
  if (a < 0.0) a += 2.0 * std::numbers::pi;
  return a;
}

int bun_cal(CPointD p, CPointD q, double e) {
  const double n = std::floor(distance(p.x, p.y, q.x, q.y) / e) + 1.0;
  // The range test is negated so that NaN, which two equal points with e = 0 produce, also ends in
  // INT_MAX.
  if (!(n >= 0.0 && n < static_cast<double>(INT_MAX))) return INT_MAX;
  return static_cast<int>(n);
}
