#pragma once
// The colour map on paper: the current result kind painted under the plot
// on a colour printer, sub-cells of about 1 mm, land and island blocks and
// everything outside the computation area white, and the legend of the
// ramp in the bottom margin under the frame's lower right corner.

#include "display/colour_map.h"
#include "platform/draw_context.h"

class CVORN_WINDoc;
class PlotReplay;

struct PaperColourMapSource {
  const CVORN_WINDoc& doc;
  // The view's transform, which the block outlines are in.
  const CGamen& screen;
  // The page: device rectangle, pixels per mm and the margins as offsets
  // (those of the replay that draws the plot on the same page).
  const PlotReplay& page;
  BlockOutlineSource blockOutline;
};

// Nothing without result values; OutOfMemory when memory ran out (the
// page is left as far as it came).
MapPaint DrawColorMap(platform::DrawContext& dc, const PaperColourMapSource& source);

// The colour of legend box k (0 blue, 10 cyan, 20 green, 30 yellow, 40 red).
platform::Rgb legend_box_colour(int k);
