#pragma once
// A 3 x 3 mesh of pitch 1 m whose node (row, column) holds the value
// 3 x row + column, coloured over the range 0 to 8.

#include <vector>

#include "tests/computation/contours/harbour_fixture.h"

// The mesh values of the nodes in `mask` (bit 3 x row + column), then the
// element-centre values.
void fill_nine_nodes(CVORN_WINDoc& doc, int mask, const std::vector<GridValue>& centres = {});
