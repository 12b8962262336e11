#pragma once
// The colour map on the screen: the current result kind painted as a
// colour field over the computation area, land and island blocks and
// everything outside the computation rectangle black. The bottom layer of
// the view, painted on the back buffer through a context shifted by the
// scroll position.

#include <functional>
#include <vector>

#include "display/result_screen.h"
#include "model/geometry/point.h"
#include "platform/draw_context.h"
#include "platform/pixel_image.h"

class CVORN_WINDoc;

// The closed outline of block `block` in virtual-screen pixels; empty
// when the block gives none.
using BlockOutlineSource = std::function<std::vector<CPointD>(int block)>;

// Calls `land` with the outline of every block that is not a water area
// and gives an outline, in block order.
void for_each_land_outline(const CVORN_WINDoc& doc, const BlockOutlineSource& outlines,
                        const std::function<void(const std::vector<CPointD>&)>& land);

struct ColourMapSource {
  const CVORN_WINDoc& doc;
  const CGamen& screen;
  ClientWindow client;
  BlockOutlineSource blockOutline;
  // The screen pixel and the colour of every held value, when kept for the
  // transform and the results (see node_colours_of); null: worked out as
  // the map is painted.
  const std::vector<platform::Point>* nodePixels = nullptr;
  const std::vector<platform::Rgb>* nodeColours = nullptr;
};

// The colour of every held value of the digital map in the result kind
// shown, as the map paints the squares of its nodes.
std::vector<platform::Rgb> node_colours_of(const CVORN_WINDoc& doc);

enum class MapPaint { Painted, NoResults, OutOfMemory };

// Paints the map over the client area. Without result values nothing is
// painted. When memory runs out the layer is left as far as it came and
// OutOfMemory returned; the caller says so.
MapPaint ColorContour(platform::DrawContext& dc, const ColourMapSource& source);
// The same into an image of the client's size that holds the client area at
// its scroll position; its boxes are written straight into the pixels.
MapPaint ColorContourInto(platform::PixelImage& image, const ColourMapSource& source);
