/*
 * Builds fresh result layers for each immediate drawing from the host's current document, screen
 * and tool state, so callers can draw before and after a change.
 */
#include "editing/tools/result_drawing.h"

#include "display/result_layers.h"
#include "editing/machine/result_tool_view.h"

void draw_result_layers_now(ToolHost& host, const std::function<void(ResultLayers&, platform::DrawContext&)>& what) {
  host.draw_now([&](platform::DrawContext& dc) {
    const ResultLayerSource source{host.document(), host.screen(), ClientWindow{}, result_tool_view_of(host.tools())};
    ResultLayers layers(source);
    what(layers, dc);
  });
}

void repaint_over_erased_text(ToolHost& host) { host.redraw(); }
