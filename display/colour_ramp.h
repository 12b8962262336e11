#pragma once
// The colour ramp of the colour maps: five levels over the colour range of
// the result kind and the colour of a value between them, blue through
// cyan, green and yellow to red. Shared by the screen and the paper map.

#include "platform/draw_context.h"

class CContPara;
class CDigitalMap;

// L0 to L4, ascending.
struct ColourLevels {
  double L[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
};

// The levels over the range r1 to r2 (taken in either order); when both
// are below 0.01 the data range takes their place.
ColourLevels colour_levels_of(double r1, double r2, double dataMin, double dataMax);
// The levels of result kind `kind` (0 Kd, any other the real wave height).
ColourLevels colour_levels_of(const CContPara& para, const CDigitalMap& map, int kind);

// The colour of `value`: a value below L0 or above L4 is black on the
// screen (paper 0) and white on paper (paper non-zero). A range of zero
// width gives the middle colour of the ramp, green.
platform::Rgb RtnKDHClr(double value, const ColourLevels& levels, int paper);
