#pragma once

// The frame the result values lie in. They are held in the computation
// frame (from the lower-left mesh node along the screen's axes) and placed
// in the world by the computation area's origin and the screen angle they
// were computed at. Results belong to that frame: the document's frame
// changes only together with a discard of its results.

#include "model/geometry/point.h"

struct ResultFrame {
  CPointD origin;
  double angle = 0.0;  // degrees
  // Angles that are no number (as a damaged file may hold) are one frame.
  bool operator==(const ResultFrame& other) const;
};
