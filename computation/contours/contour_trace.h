#pragma once

// Tracing the contour lines of one level over the triangles.

class CContGroup;
class CDigitalMap;
class CTriangleTable;
class CVORN_WINDoc;

// Appends the polylines of level z of result kind `kind` to `group`.
void trace_contour_level(const CDigitalMap& map, const CTriangleTable& triangles, int edge_count, int kind, double z,
                       CContGroup& group);

// The same over the document's results: appends to `group`, the
// document's contour group of `kind` as its commit hands it out.
void Cal_EachCont(const CVORN_WINDoc& doc, CContGroup& group, int kind, double z);
