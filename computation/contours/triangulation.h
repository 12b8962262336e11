#pragma once

// Triangulation of the result values: the edges of the regular mesh, edges
// among the values near land and island boundaries, then the triangles that
// lie in water, with their edge sides and value ranges.

#include "model/results/result_set.h"

class CVORN_WINDoc;
class WorkProgress;

// Builds the edge list and triangle table of `results` (the document's, as
// its commit hands them out) from the document's result grid.
// 0 when triangles were built; -1 when the user stopped the sweep (the edge
// list and the triangles are left empty) or no edge or no triangle came out.
// The block outlines and the water test are made in the document's own
// frame (its computation area's origin at the screen reference point, at
// its screen angle and scale 1), never in a window's: the same results give
// the same triangles from any window, zoom and window size.
int Cal_Triangle(const CVORN_WINDoc& doc, const ResultParts& results, WorkProgress& progress);
