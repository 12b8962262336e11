#pragma once

// A contour through a clicked point (tool mode 105): the level that the
// plane of the triangle beside the nearest triangulation edge gives at the
// point, then the contour lines of that level shown or traced.

#include <optional>

#include "model/geometry/point.h"

class CVORN_WINDoc;
class DocumentCommit;

// The level of the current result kind at `at` (computation frame), rounded
// to 2 decimals, from the plane through the three corners of the triangle
// on the click's side of the nearest triangulation edge. None when no edge
// lies within the pick tolerance, that side has no triangle, or the
// triangle is degenerate.
std::optional<double> contour_level_at(const CVORN_WINDoc& doc, CPointD at);

// The contour lines of `level` of the current result kind: where the group
// holds lines of that level (within 0.0001), every hidden vertex of them is
// made visible; otherwise the level is traced and its lines appended.
void show_or_trace_contour(DocumentCommit& edit, double level);
