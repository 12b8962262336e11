#pragma once

// Height labels kept across a regeneration of the contour lines: the
// labelled segments are remembered by their ends and level and put back on
// the segments that come out the same.

#include <vector>

#include "model/results/cont_hgt_pos.h"

class CContGroup;

// The labelled visible segments of the group, in line and point order.
std::vector<CContHgtPos> Hgtpos_Set(const CContGroup& group);

// Sets the label flag on the first segment of each kept label's level whose
// ends match the label's, in either order, within 0.0001.
void Hgtpos_Cal(CContGroup& group, const std::vector<CContHgtPos>& labels);
