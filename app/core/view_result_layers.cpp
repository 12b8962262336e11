#include "app/core/view_result_layers.h"

#include <memory>

#include "app/core/view.h"
#include "computation/contours/block_outline.h"
#include "computation/pipeline_texts.h"
#include "display/colour_map.h"
#include "model/vorn_windoc.h"
#include "platform/prompt.h"

namespace {

// The scroll position of a paint context: it is shifted by minus the
// scroll position.
platform::Point scroll_of(const platform::DrawContext& dc) {
  const platform::Point origin = dc.viewport_origin();
  return {-origin.x, -origin.y};
}

}  // namespace

ResultToolView result_tool_view(const CVORN_WINView& view) {
  const ToolState& state = view.tool_state;
  ResultToolView tool;
  tool.toolMode = state.m_nToolMode;
  tool.prevMode = state.m_nPrevMode;
  tool.pickNyusya = state.m_nPickNyusya;
  tool.pickMesh = state.m_nPickMesh;
  tool.avePoly = state.m_pAvePoly.get();
  tool.delPoly = state.m_pDelPoly.get();
  tool.aveRubber = CPointD(state.m_dAveRubberX, state.m_dAveRubberY);
  tool.delRubber = CPointD(state.m_dDelRubberX, state.m_dDelRubberY);
  return tool;
}

ClientWindow client_window(const CVORN_WINView& view, platform::Point scroll) {
  return {scroll, view.m_nClientCX, view.m_nClientCY};
}

std::vector<CPointD> block_outline_on_screen(const CVORN_WINView& view, int block) {
  const CVORN_WINDoc& doc = *view.GetDocument();
  const OutlineSource source{doc.m_Block, doc.m_Sokuten, doc.m_CalArea, doc.m_Inf.m_dScreenAngle, view.m_Gamen};
  BlockOutline outline = BlockOutlineOf(source, block);
  if (outline.count <= 0) return {};
  return std::move(outline.points);
}

void tell_out_of_memory(platform::Prompt& prompt) {
  prompt.tell(pipeline_text::kOutOfMemory, "Kestrow", platform::Icon::Exclamation);
}

void bind_view_result_layers(CVORN_WINView& view, platform::Prompt& prompt) {
  auto told = std::make_shared<bool>(false);
  view.set_layer(CVORN_WINView::Layer::ColourMap, [&view, &prompt, told](platform::DrawContext& dc, int) {
    const ColourMapSource source{*view.GetDocument(), view.m_Gamen, client_window(view, scroll_of(dc)),
                                 [&view](int block) { return block_outline_on_screen(view, block); }};
    const MapPaint result = ColorContour(dc, source);
    if (result == MapPaint::OutOfMemory && !*told) {
      *told = true;
      tell_out_of_memory(prompt);
    } else if (result == MapPaint::Painted) {
      *told = false;
    }
  });
  view.set_layer(CVORN_WINView::Layer::Marks, [&view](platform::DrawContext& dc, int) {
    const ResultLayerSource source{*view.GetDocument(), view.m_Gamen, client_window(view, scroll_of(dc)),
                                   result_tool_view(view)};
    ResultLayers(source).PaintAll(dc);
  });
}
