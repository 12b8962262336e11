#pragma once

// Drawing at once with the result layers over a tool host's document,
// screen and tool state; no element is skipped for lying off the window.

#include <functional>

#include "editing/machine/tool_host.h"

class ResultLayers;

void draw_result_layers_now(ToolHost& host, const std::function<void(ResultLayers&, platform::DrawContext&)>& what);

// After a text was erased by drawing it in black, which is right on a black
// ground only: over the colour map it would stay as a black stroke, across
// a contour it would cut a gap. The view repaints from the model (drawing
// every mark and value as it now stands).
void repaint_over_erased_text(ToolHost& host);
