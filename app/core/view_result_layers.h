#pragma once

#include "display/colour_map.h"
#include "display/result_layers.h"

class CVORN_WINView;
class ColourMapBitmap;
namespace platform {
class Prompt;
}  // namespace platform

// Binds the view's result layers: the colour map at the bottom (when the
// colour-map switch is on) and the marks and result layers over the plan.
// A colour map that runs out of memory is left unpainted and says so once,
// until a paint succeeds again.
void bind_view_result_layers(CVORN_WINView& view, platform::Prompt& prompt);

// Paints the colour map of the view into `bitmap` at the client's size
// (unless it holds it already) and copies it onto `dc` (shifted by the
// scroll position) in one piece.
MapPaint paint_colour_map(const CVORN_WINView& view, platform::DrawContext& dc, ColourMapBitmap& bitmap);

// Whether the colour map of the view, painted into `bitmap` now (unless it
// holds it already), will cover the clip box of `dc` when it is copied:
// the client area holds the clip box and the map could be painted.
bool colour_map_covers(const CVORN_WINView& view, const platform::DrawContext& dc, ColourMapBitmap& bitmap);

// "メモリーが不足しています。処理を中断します"
void tell_out_of_memory(platform::Prompt& prompt);

// What the result layers read of the view, for a client whose top-left
// lies on the scroll-space point `scroll`.
ResultToolView result_tool_view(const CVORN_WINView& view);
ClientWindow client_window(const CVORN_WINView& view, platform::Point scroll);

// The closed outline of a block on the view's screen; empty for none.
std::vector<CPointD> block_outline_on_screen(const CVORN_WINView& view, int block);
