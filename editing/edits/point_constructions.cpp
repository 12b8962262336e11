/*
 * Computes new positions from a picked line without changing the document. A tool first picks a
 * base end with one of the two nearer-end functions, then passes that LineBase to the extension or
 * angle construction, which takes its direction from base_direction. Directions come from the
 * coordinates stored in the line, while the starting position comes from the point table. Results
 * pass through rounded_point, and an empty optional means there is nothing to place.
 */
#include "editing/edits/point_constructions.h"

#include <cmath>
#include <numbers>

#include "model/change/vorn_windoc.h"
#include "model/geometry/geometry.h"
#include "model/numbers/rounding.h"

namespace {

// Needed because atan2(0, 0) returns 0 instead of failing: a line without length would otherwise
// pass as one pointing along +x.
constexpr double kDegenerate = 1e-10;

double point_distance(const CPointD& a, const CPointD& b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::optional<CPointD> rounded_point(double x, double y) {
  const CPointD p(ymarume(x, 3), ymarume(y, 3));
  // Tested after rounding, so a non-finite value from the arithmetic or from the rounding itself
  // is caught here.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
  return p;
}

LineBase line_base(const CLineZokusei& line, int number, bool start) {
  return {number, start, start ? line.GetPnoSt() : line.GetPnoEd(), start ? line.GetPnoEd() : line.GetPnoSt()};
}

CPointD point_position(const CVORN_WINDoc& doc, int number) { return doc.m_Sokuten.GetZokusei(number).GetPoint(); }

}  // namespace

LineBase stored_end_nearer(const CVORN_WINDoc& doc, int line, CPointD click) {
  const CLineZokusei l = doc.m_Line.GetZokusei(line);
  // A tie goes to the end: for a line from (0,0) to (10,0) and a click at (5,3), both distances
  // are equal and the strict comparison yields false.
  return line_base(l, line, point_distance(click, l.GetPointSt()) < point_distance(click, l.GetPointEd()));
}

LineBase point_end_nearer(const CVORN_WINDoc& doc, int line, CPointD click) {
  const CLineZokusei l = doc.m_Line.GetZokusei(line);
  const double to_start = point_distance(click, point_position(doc, l.GetPnoSt()));
  const double to_end = point_distance(click, point_position(doc, l.GetPnoEd()));
  // Here a tie goes to the start, so the click at (5,3) on a line from (0,0) to (10,0) picks the
  // other end than stored_end_nearer does.
  return line_base(l, line, to_start <= to_end);
}

// The direction points out of the line at the base end. For a line from (0,0) to (10,0) it is 0
// when the base is the end and pi when the base is the start.
std::optional<double> base_direction(const CVORN_WINDoc& doc, const LineBase& base) {
  const CLineZokusei l = doc.m_Line.GetZokusei(base.line);
  const CPointD to = base.start ? l.GetPointSt() : l.GetPointEd();
  const CPointD from = base.start ? l.GetPointEd() : l.GetPointSt();
  if (point_distance(to, from) < kDegenerate) return std::nullopt;
  return std::atan2(to.y - from.y, to.x - from.x);
}

std::optional<double> direction_between(const CVORN_WINDoc& doc, int from, int towards) {
  const CPointD a = point_position(doc, from), b = point_position(doc, towards);
  if (point_distance(a, b) < kDegenerate) return std::nullopt;
  return std::atan2(b.y - a.y, b.x - a.x);
}

std::optional<CPointD> extension_point(const CVORN_WINDoc& doc, const LineBase& base, double distance) {
  const std::optional<double> theta = base_direction(doc, base);
  if (!theta) return std::nullopt;
  const CPointD at = point_position(doc, base.base);
  // A positive distance lengthens the line and a negative one goes back along it: from a base end
  // at (10,0) with direction 0, 2 gives (12,0) and -2 gives (8,0).
  return rounded_point(at.x + distance * std::cos(*theta), at.y + distance * std::sin(*theta));
}

std::optional<CPointD> angle_distance_point(const CVORN_WINDoc& doc, const LineBase& base, double distance,
                                          double degrees) {
  const std::optional<double> theta = base_direction(doc, base);
  if (!theta) return std::nullopt;
  const CPointD at = point_position(doc, base.base);
  const double alpha = degrees * std::numbers::pi / 180.0;
  double x = 0.0, y = 0.0;
  // The unturned extension point is turned about the base point at scale 1, so its distance from
  // the base is kept and 0 degrees gives the same place as extension_point. Only the final result
  // is rounded, so no rounding error is turned along with it.
  dcal_cvt(at.x + distance * std::cos(*theta), at.y + distance * std::sin(*theta), at.x, at.y, std::cos(alpha),
           std::sin(alpha), 1.0, at.x, at.y, &x, &y);
  return rounded_point(x, y);
}

std::optional<CPointD> perpendicular_foot(const CVORN_WINDoc& doc, int line, CPointD from) {
  const CLineZokusei l = doc.m_Line.GetZokusei(line);
  const CPointD a = l.GetPointSt(), b = l.GetPointEd();
  double fx = 0.0, fy = 0.0;
  // A negative return means no foot, so fx and fy are used only past this test.
  if (dcal_asi(a.x, a.y, b.x, b.y, from.x, from.y, &fx, &fy) < 0) return std::nullopt;
  return rounded_point(fx, fy);
}
