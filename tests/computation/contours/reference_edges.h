#pragma once

// The edge list of the triangulation computed the plain way, scanning the
// windows and both edge lists in full at every step, to check the indexed
// sweep against.

#include <vector>

#include "model/results/tri_line.h"

class CDigitalMap;

std::vector<CTriLineZokusei> reference_edges(const CDigitalMap& map, double max_length, double clearance);
