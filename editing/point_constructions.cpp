/*
 * Computes directions and new points from a stored line and one chosen end of it, without changing
 * the document. A nearer-end function picks the end, and its LineBase then goes to the direction,
 * extension or angle functions. The direction comes from the end coordinates stored in the line,
 * while the position a distance is measured from comes from the point table. What cannot be
 * computed comes back as nullopt.
 */
#include "editing/point_constructions.h"

#include <cmath>
#include <numbers>

#include "model/geometry.h"
#include "model/rounding.h"
#include "model/vorn_windoc.h"

namespace {

// Below this length a direction has no meaning: atan2(0, 0) would give 0 and pass for a real
// direction along x.
constexpr double kDegenerate = 1e-10;

double Distance(const CPointD& a, const CPointD& b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::optional<CPointD> Rounded(double x, double y) {
  const CPointD p(ymarume(x, 3), ymarume(y, 3));
  // Tested after the rounding, so a value that only the rounding made infinite is caught too.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
  return p;
}

LineBase Base(const CLineZokusei& line, int number, bool start) {
  return {number, start, start ? line.GetPnoSt() : line.GetPnoEd(), start ? line.GetPnoEd() : line.GetPnoSt()};
}

CPointD PointAt(const CVORN_WINDoc& doc, int number) { return doc.m_Sokuten.GetZokusei(number).GetPoint(); }

}  // namespace

LineBase stored_end_nearer(const CVORN_WINDoc& doc, int line, CPointD click) {
  const CLineZokusei l = doc.m_Line.GetZokusei(line);
  // At equal distances the end point wins here; point_end_nearer gives the tie to the start.
  return Base(l, line, Distance(click, l.GetPointSt()) < Distance(click, l.GetPointEd()));
}

LineBase point_end_nearer(const CVORN_WINDoc& doc, int line, CPointD click) {
  const CLineZokusei l = doc.m_Line.GetZokusei(line);
  const double to_start = Distance(click, PointAt(doc, l.GetPnoSt()));
  const double to_end = Distance(click, PointAt(doc, l.GetPnoEd()));
  return Base(l, line, to_start <= to_end);
}

std::optional<double> base_direction(const CVORN_WINDoc& doc, const LineBase& base) {
  const CLineZokusei l = doc.m_Line.GetZokusei(base.line);
  // The direction runs from the far end out through the base end, so a positive distance lengthens
  // the line. For a line (0,0) to (10,0) based at its end, theta is 0 and a distance of 5 gives
  // (15,0); based at its start, theta is pi and gives (-5,0).
  const CPointD to = base.start ? l.GetPointSt() : l.GetPointEd();
  const CPointD from = base.start ? l.GetPointEd() : l.GetPointSt();
  if (Distance(to, from) < kDegenerate) return std::nullopt;
  return std::atan2(to.y - from.y, to.x - from.x);
}

std::optional<double> direction_between(const CVORN_WINDoc& doc, int from, int towards) {
  const CPointD a = PointAt(doc, from), b = PointAt(doc, towards);
  if (Distance(a, b) < kDegenerate) return std::nullopt;
  return std::atan2(b.y - a.y, b.x - a.x);
}

std::optional<CPointD> extension_point(const CVORN_WINDoc& doc, const LineBase& base, double distance) {
  const std::optional<double> theta = base_direction(doc, base);
  if (!theta) return std::nullopt;
  const CPointD at = PointAt(doc, base.base);
  return Rounded(at.x + distance * std::cos(*theta), at.y + distance * std::sin(*theta));
}

std::optional<CPointD> angle_distance_point(const CVORN_WINDoc& doc, const LineBase& base, double distance,
                                          double degrees) {
  const std::optional<double> theta = base_direction(doc, base);
  if (!theta) return std::nullopt;
  const CPointD at = PointAt(doc, base.base);
  const double alpha = degrees * std::numbers::pi / 180.0;
  double x = 0.0, y = 0.0;
  // The point handed over already lies on the line's extension, so the angle counts from the
  // line's outward direction, not from the x axis.
  dcal_cvt(at.x + distance * std::cos(*theta), at.y + distance * std::sin(*theta), at.x, at.y, std::cos(alpha),
           std::sin(alpha), 1.0, at.x, at.y, &x, &y);
  return Rounded(x, y);
}

std::optional<CPointD> perpendicular_foot(const CVORN_WINDoc& doc, int line, CPointD from) {
  const CLineZokusei l = doc.m_Line.GetZokusei(line);
  const CPointD a = l.GetPointSt(), b = l.GetPointEd();
  double fx = 0.0, fy = 0.0;
  if (dcal_asi(a.x, a.y, b.x, b.y, from.x, from.y, &fx, &fy) < 0) return std::nullopt;
  return Rounded(fx, fy);
}
