#pragma once

// Triangulation of the result values: the edges of the regular mesh, edges
// among the values near land and island boundaries, then the triangles that
// lie in water, with their edge sides and value ranges.

class CGamen;
class CVORN_WINDoc;
class WorkProgress;

// Builds the document's edge list and triangle table from its result grid.
// 0 when triangles were built; -1 when the user stopped the sweep (the edge
// list and the triangles are left empty) or no edge or no triangle came out.
// `screen` turns the plan into the screen units of the block outlines.
int Cal_Triangle(CVORN_WINDoc& doc, const CGamen& screen, WorkProgress& progress);
