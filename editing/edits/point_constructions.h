#pragma once

// The points the construction tools make from a picked line: the extension
// beyond (or back along) a line end, the point at an angle and distance
// from a line end, and the foot of a perpendicular. Every result is
// rounded to 3 decimals; a line of zero length gives none (its direction
// is undefined).

#include <optional>

#include "model/geometry/point.h"

class CVORN_WINDoc;

// The end of a picked line that a construction starts from.
struct LineBase {
  int line = -1;
  bool start = true;  // the base end is the line's start
  int base = -1;      // point number of the base end
  int other = -1;     // point number of the other end
};

// The base end nearer `click` by the line's stored end coordinates: the
// start when the click is strictly nearer the start, else the end.
LineBase stored_end_nearer(const CVORN_WINDoc& doc, int line, CPointD click);

// The end nearer `click` by its point's coordinates in the point table:
// the start when both are equally near (the move tool's reference line).
LineBase point_end_nearer(const CVORN_WINDoc& doc, int line, CPointD click);

// The direction (radians) from the other end to the base end, by the
// line's stored coordinates; none for a line of zero length.
std::optional<double> base_direction(const CVORN_WINDoc& doc, const LineBase& base);

// The direction from point `from` to point `towards`; none when they lie
// at one place.
std::optional<double> direction_between(const CVORN_WINDoc& doc, int from, int towards);

// The base point plus `distance` along the base direction.
std::optional<CPointD> extension_point(const CVORN_WINDoc& doc, const LineBase& base, double distance);

// The extension point turned about the base point by `degrees` clockwise.
std::optional<CPointD> angle_distance_point(const CVORN_WINDoc& doc, const LineBase& base, double distance,
                                          double degrees);

// The foot of the perpendicular from `from` onto the infinite line through
// the stored ends of `line`.
std::optional<CPointD> perpendicular_foot(const CVORN_WINDoc& doc, int line, CPointD from);
