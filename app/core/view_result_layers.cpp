/*
 * Connects a view's colour map and result marks to its painting. Each paint takes the scroll
 * position from the drawing context and builds a source and a key from the document, the screen
 * transform, the client window and the view's document changes. The background cover check and the
 * colour map layer share one bitmap, so a map prepared for the check can serve the paint as well.
 * The marks layer draws from the same set of caches.
 */
#include "app/core/view_result_layers.h"

#include <memory>
#include <new>

#include "app/core/view.h"
#include "computation/contours/block_outline.h"
#include "computation/pipeline_texts.h"
#include "display/colour_map.h"
#include "display/result_drawing_key.h"
#include "display/result_layer_caches.h"
#include "editing/machine/result_tool_view.h"
#include "model/change/vorn_windoc.h"
#include "platform/prompt.h"

namespace {

// The scroll position of a paint context: it is shifted by minus the
// scroll position.
platform::Point scroll_of(const platform::DrawContext& dc) {
  const platform::Point origin = dc.viewport_origin();
  // A viewport origin of (-300, -200) stands for a scroll position of (300, 200).
  return {-origin.x, -origin.y};
}

}  // namespace

ResultToolView result_tool_view(const CVORN_WINView& view) { return result_tool_view_of(view.tool_state); }

ClientWindow client_window(const CVORN_WINView& view, platform::Point scroll) {
  return {scroll, view.m_nClientCX, view.m_nClientCY};
}

std::vector<CPointD> block_outline_on_screen(const CVORN_WINView& view, int block) {
  const CVORN_WINDoc& doc = *view.GetDocument();
  const OutlineSource source{doc.m_Block, doc.m_Sokuten, doc.m_CalArea, doc.m_Inf.m_dScreenAngle, view.m_Gamen};
  BlockOutline outline = block_outline_of(source, block);
  // The count decides, not the points: zero or less gives an empty outline.
  if (outline.count <= 0) return {};
  return std::move(outline.points);
}

namespace {

// What the colour map of the view is painted from on `dc`, and its key.
struct ColourMapOnClient {
  ColourMapSource source;
  ResultDrawingKey key;
};
// Painting and the cover check both build their source and key here, so the two agree on which map
// the bitmap should hold. The outline callback refers to the view, which must outlive the result.
ColourMapOnClient colour_map_on(const CVORN_WINView& view, const platform::DrawContext& dc) {
  const CVORN_WINDoc& doc = *view.GetDocument();
  const ClientWindow client = client_window(view, scroll_of(dc));
  return {ColourMapSource{doc, view.m_Gamen, client,
                          [&view](int block) { return block_outline_on_screen(view, block); }},
          result_drawing_key(doc, view.m_Gamen, client, view.document_changes())};
}

}  // namespace

MapPaint paint_colour_map(const CVORN_WINView& view, platform::DrawContext& dc, ColourMapBitmap& bitmap) {
  const ColourMapOnClient map = colour_map_on(view, dc);
  return bitmap.Paint(dc, map.source, map.key);
}

bool colour_map_covers(const CVORN_WINView& view, const platform::DrawContext& dc, ColourMapBitmap& bitmap) {
  const ColourMapOnClient map = colour_map_on(view, dc);
  const ClientWindow& client = map.source.client;
  const platform::Rect box = dc.clip_box();
  // Both rectangles are in scroll space: a client 800 wide at scroll 300 spans 300 to 1100, and a
  // clip box ending exactly at 1100 still counts as inside.
  const bool inside = box.left >= client.scroll.x && box.top >= client.scroll.y &&
                      box.right <= client.scroll.x + client.width && box.bottom <= client.scroll.y + client.height;
  // The map is prepared only when the clip box is inside, so a box that reaches outside costs no
  // map painting.
  return inside && bitmap.Prepare(map.source, map.key) == MapPaint::Painted;
}

void tell_out_of_memory(platform::Prompt& prompt) {
  prompt.tell(pipeline_text::kOutOfMemory, "Kestrow", platform::Icon::Exclamation);
}

void bind_view_result_layers(CVORN_WINView& view, platform::Prompt& prompt) {
  // What the layers keep between paints; an out-of-memory colour map is
  // told once, until a paint succeeds again.
  struct Kept {
    ResultLayerCaches caches;
    bool told = false;
  };
  // The three callbacks below share ownership, so the caches last as long as one of them is still
  // bound.
  auto kept = std::make_shared<Kept>();
  view.set_layer(CVORN_WINView::Layer::ColourMap, [&view, &prompt, kept](platform::DrawContext& dc, int) {
    const MapPaint result = paint_colour_map(view, dc, kept->caches.colourMap);
    if (result == MapPaint::OutOfMemory && !kept->told) tell_out_of_memory(prompt);
    // Every other result re-arms the message: for failure, failure, success, failure, the first
    // and the last are told.
    kept->told = result == MapPaint::OutOfMemory;
  });
  view.set_background_cover([&view, kept](const platform::DrawContext& dc) {
    return colour_map_covers(view, dc, kept->caches.colourMap);
  });
  view.set_layer(CVORN_WINView::Layer::Marks, [&view, kept](platform::DrawContext& dc, int) {
    const ResultLayerSource source{*view.GetDocument(), view.m_Gamen, client_window(view, scroll_of(dc)),
                                   result_tool_view(view), &kept->caches, view.document_changes()};
    ResultLayers(source).PaintAll(dc);
  });
}
