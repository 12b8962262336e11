#pragma once

// DXF texts of many entities for the tests and the benchmark of the DXF
// import, in metres: each drawing is the kind a user hands the import when
// it is large.

#include <string>

// A square grid of `nodes` x `nodes` points 1 m apart and its short lines
// between neighbours, the lines of the grid given over and over as LINE
// entities until there are `entities` of them.
std::string grid_lines_dxf(int nodes, int entities);

// One POLYLINE of `vertices` VERTEX entities, 1 m apart along a snake over
// a grid of 100 x 99 points, forth and back again and again, closed with
// its SEQEND.
std::string long_polyline_dxf(int vertices);

// `polylines` POLYLINE entities of two VERTEX entities each, 1 m long and
// none closed with a SEQEND, in order over 5,001 places 2 m apart (each
// place taken by as many polylines): the last place holds the plan's
// 10,001st and 10,002nd points.
std::string open_polylines_dxf(int polylines);
