#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "model/geometry/point.h"

// One drawn figure of a DXF file as a chain of vertices in file units:
// a line (2 vertices), an arc (3), a light-weight polyline, the fit points
// of a spline, or the vertices of a polyline.
struct DxfFigure {
  std::vector<CPointD> vertices;
  // The last vertex joins the first.
  bool closed = false;
};

// Takes one figure; false when it wants no more.
using DxfFigureSink = std::function<bool(const DxfFigure&)>;

// Reads the figures of a DXF text (CR LF or LF line ends; lines of any
// length) as a flat stream of group-code and value pairs, without sections,
// tables or blocks. Entities taken: LINE, LWPOLYLINE, SPLINE (fit points),
// ARC, POLYLINE with VERTEX and SEQEND; everything else is skipped, and so
// is z. An entity that ends before its coordinates are complete is dropped
// (it never takes another entity's values). Each figure goes to `take` as
// soon as it is complete, in file order (a POLYLINE at its SEQEND, at the
// next POLYLINE or at the end of the text), and reading stops when `take`
// wants no more: the text is read once and only one figure is held.
void read_dxf_figures(std::string_view text, const DxfFigureSink& take);

// All the figures at once.
std::vector<DxfFigure> read_dxf_figures(std::string_view text);
