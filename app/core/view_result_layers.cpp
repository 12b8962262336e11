#include "app/core/view_result_layers.h"

#include <memory>
#include <new>

#include "app/core/view.h"
#include "computation/contours/block_outline.h"
#include "computation/pipeline_texts.h"
#include "display/colour_map.h"
#include "model/vorn_windoc.h"
#include "platform/pixel_image.h"
#include "platform/prompt.h"
#include "platform/raster_context.h"

namespace {

// The scroll position of a paint context: it is shifted by minus the
// scroll position.
platform::Point scroll_of(const platform::DrawContext& dc) {
  const platform::Point origin = dc.viewport_origin();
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
  if (outline.count <= 0) return {};
  return std::move(outline.points);
}

MapPaint paint_colour_map(const CVORN_WINView& view, platform::DrawContext& dc, platform::PixelImage& bitmap) {
  const platform::Point scroll = scroll_of(dc);
  const ColourMapSource source{*view.GetDocument(), view.m_Gamen, client_window(view, scroll),
                               [&view](int block) { return block_outline_on_screen(view, block); }};
  MapPaint result = MapPaint::OutOfMemory;
  try {
    bitmap.resize(view.m_nClientCX, view.m_nClientCY);
    platform::RasterContext memory(bitmap);
    memory.set_viewport_origin({-scroll.x, -scroll.y});
    result = ColorContour(memory, source);
  } catch (const std::bad_alloc&) {
    bitmap = {};
  }
  if (result == MapPaint::Painted) dc.draw_image(scroll.x, scroll.y, bitmap);
  return result;
}

void tell_out_of_memory(platform::Prompt& prompt) {
  prompt.tell(pipeline_text::kOutOfMemory, "Kestrow", platform::Icon::Exclamation);
}

void bind_view_result_layers(CVORN_WINView& view, platform::Prompt& prompt) {
  // The colour map's bitmap: painted at the client's size in memory, then
  // copied to the screen in one piece.
  struct Bitmap {
    platform::PixelImage image;
    bool told = false;
  };
  auto bitmap = std::make_shared<Bitmap>();
  view.set_layer(CVORN_WINView::Layer::ColourMap, [&view, &prompt, bitmap](platform::DrawContext& dc, int) {
    const MapPaint result = paint_colour_map(view, dc, bitmap->image);
    if (result == MapPaint::OutOfMemory && !bitmap->told) tell_out_of_memory(prompt);
    bitmap->told = result == MapPaint::OutOfMemory;
  });
  view.set_layer(CVORN_WINView::Layer::Marks, [&view](platform::DrawContext& dc, int) {
    const ResultLayerSource source{*view.GetDocument(), view.m_Gamen, client_window(view, scroll_of(dc)),
                                   result_tool_view(view)};
    ResultLayers(source).PaintAll(dc);
  });
}
