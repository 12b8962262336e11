#include "app/core/view_printing.h"

#include <memory>
#include <utility>

#include "app/core/view.h"
#include "app/core/view_result_layers.h"
#include "display/paper_colour_map.h"
#include "display/plot_display_list.h"
#include "display/plot_replay.h"
#include "display/plot_writer.h"
#include "model/change/vorn_windoc.h"
#include "platform/wait_cursor.h"

namespace {

// The view's plot: its display list and the replay state.
struct ViewPlot {
  PlotDisplayList list;
  PlotReplay replay;
};

}  // namespace

void bind_view_printing(CVORN_WINView& view, platform::Prompt& prompt,
                        std::function<std::filesystem::path()> startFolder,
                        std::function<std::string()> appVersion, platform::WaitCursor* waitCursor) {
  auto plot = std::make_shared<ViewPlot>();
  view.printing.make_plot = [&view, &prompt, plot, startFolder = std::move(startFolder),
                             appVersion = std::move(appVersion), waitCursor] {
    const platform::WaitCursorScope busy(waitCursor);
    const PlotTarget target{startFolder ? startFolder() : std::filesystem::path(),
                            appVersion ? appVersion() : std::string(), &prompt, view.printing.plot_keeps_figures};
    // The writer's commit tells every view when the legend count it keeps
    // changes: the screen's frame mark draws the legend box at that count.
    return PltMakeFile(view.door(), target, plot->list, plot->replay);
  };
  view.printing.free_plot = [plot] { plot->list.DeleteMyDocument(); };
  view.printing.plot_offsets = [plot] { return std::pair{plot->replay.m_dOffsetX, plot->replay.m_dOffsetY}; };
  // The page: the device measures the view took from the printer's context.
  auto page = [&view, plot]() -> PlotReplay& {
    PlotReplay& replay = plot->replay;
    replay.m_rcDevice = view.m_rcDevice;
    replay.m_dPxPerMmX = view.m_dPxPerMmX;
    replay.m_dPxPerMmY = view.m_dPxPerMmY;
    replay.m_nPrnColors = view.m_nPrnColors;
    return replay;
  };
  view.set_layer(CVORN_WINView::Layer::PaperColourMap, [&view, &prompt, page](platform::DrawContext& dc, int) {
    const PaperColourMapSource source{*view.GetDocument(), view.m_Gamen, page(),
                                      [&view](int block) { return block_outline_on_screen(view, block); }};
    if (DrawColorMap(dc, source) == MapPaint::OutOfMemory) tell_out_of_memory(prompt);
  });
  view.set_layer(CVORN_WINView::Layer::PlotReplay, [plot, page](platform::DrawContext& dc, int) {
    page().DrawFigure(plot->list, dc);
  });
}
