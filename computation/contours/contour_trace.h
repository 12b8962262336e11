#pragma once

// Tracing the contour lines of one level over the triangles.

class CContGroup;
class CDigitalMap;
class CTriangleTable;
class CVORN_WINDoc;

// Appends the polylines of level z of result kind `kind` to `group`.
void trace_contour_level(const CDigitalMap& map, const CTriangleTable& triangles, int edge_count, int kind, double z,
                       CContGroup& group);

// The same on the document: appends to its contour group of `kind`.
void Cal_EachCont(CVORN_WINDoc& doc, int kind, double z);
