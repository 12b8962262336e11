#pragma once

namespace platform {

// Cuts the segment (x1, y1)-(x2, y2) in place to the box by its parameter
// along the segment (Liang and Barsky). -1 when no part of it lies in the
// box; otherwise 0 with both ends kept, plus 1 when the start moved and 2
// when the end moved.
int clip_segment(double* x1, double* y1, double* x2, double* y2, double xmin, double ymin, double xmax,
                 double ymax);

}  // namespace platform
