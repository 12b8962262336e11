// A redraw of the view's back buffer of 1600 x 1000 pixels for a harbour of
// 1.5 km x 1.5 km with a wavy coastline and a round island, on meshes of
// 100, 200 and 300 nodes a side, contours at 20 levels, the value of every
// tenth node on the digital map (or of every node: full): each layer alone
// and the whole repaint (erase, colour map, plan, marks and result layers)
// through the view. The plan fits the window (fit), or the view is zoomed
// to 40 pixels per cell (zoomed), where the colour map paints 10 x 10
// sub-squares per cell.
//
// The view keeps what it drew (the colour map's bitmap, the contour pixels,
// the digital map's stamps) for its transform: a full repaint changes the
// transform first (the scale alternates between two values a millionth
// apart), so it draws every layer anew; an expose repaints with nothing
// changed (a window uncovered, a repaint asked for). The layers alone are
// drawn anew each time. Each benchmark paints twice before it is timed.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "app/core/view.h"
#include "app/core/view_result_layers.h"
#include "computation/contours/contour_generation.h"
#include "computation/contours/triangulation.h"
#include "computation/contours/work_progress.h"
#include "display/colour_map.h"
#include "display/result_layer_caches.h"
#include "display/result_layers.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/qt/painter_context.h"
#include "tests/computation/contours/harbour_fixture.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;

void ensure_gui() {
  static int argc = 1;
  static char name[] = "display_bench";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance() == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
  }
}

// The harbour with its contours and digital map, in a view of the window's
// size; zoomed: the cell side is 40 pixels and the view shows the middle.
struct Scene {
  Harbour h;
  platform::ScriptedPrompt prompt;
  std::unique_ptr<CVORN_WINView> view;
  QImage buffer{kWidth, kHeight, QImage::Format_RGB32};
  platform::Point scroll{};
  ColourMapBitmap bitmap;
  double scale = 0.0;

  Scene(int nodes, bool zoomed, int every) : h(make_harbour(HarbourSpec{nodes, 1500.0, true, true, 0.0006, 0.0004})) {
    ensure_gui();
    CVORN_WINDoc& doc = *h.doc;
    CContPara& para = doc.m_ContPara;
    para.SetZ1(0, 0.05);
    para.SetZ2(0, 1.76);
    para.SetPitch(0, 0.09);
    NoProgress progress;
    Cal_Triangle(doc, doc.Results(), progress);
    Cal_Contour(doc, doc.m_ContGroup[0], 0, progress);
    // The digital map every `every` nodes in both directions.
    CDigitalMap& map = doc.m_DigitalMap;
    for (int row = 0; row < map.GetmyCount(); row += every)
      for (int column = 0; column < map.GetmxCount(); column += every)
        if (const int v = map.GetLSsw(row, column); v >= 0) map.SetDrawFlag(v, 1);
    doc.m_Inf.m_nColorMap = 1;
    doc.m_Inf.m_nDispFlag = 3;
    doc.m_Inf.m_dFrameCenterX = doc.m_Inf.m_dFrameCenterY = 750.0;
    doc.m_Inf.m_nScale = 5000;
    view = std::make_unique<CVORN_WINView>(doc, prompt);
    view->OnSize(kWidth, kHeight);
    bind_view_result_layers(*view, prompt);
    view->m_Gamen = h.screen;
    scale = zoomed ? 40.0 / h.pitch : 0.9 * kHeight / 1500.0;
    view->m_Gamen.SetScale(scale);
    view->m_Gamen.SetZxy(750.0, 750.0);
    scroll = {15000 - kWidth / 2, 15000 - kHeight / 2};
  }

  template <class Draw>
  void paint(Draw draw) {
    platform::PainterContext dc(buffer);
    dc.set_viewport_origin({-scroll.x, -scroll.y});
    draw(dc);
  }
  ResultLayerSource layers() const {
    return {*h.doc, view->m_Gamen, client_window(*view, scroll), result_tool_view(*view)};
  }
};

void run(benchmark::State& state, bool zoomed, void (*draw)(Scene&, platform::DrawContext&), int every = 10) {
  Scene scene(static_cast<int>(state.range(0)), zoomed, every);
  // Two paints before the timing: what is made once while the results
  // stay (the values' texts) and what the second drawing at a place makes
  // (the kept pictures) are not a repaint's cost.
  for (int warm = 0; warm < 2; ++warm) scene.paint([&](platform::DrawContext& dc) { draw(scene, dc); });
  for (auto _ : state) scene.paint([&](platform::DrawContext& dc) { draw(scene, dc); });
  state.counters["values"] = scene.h.doc->m_DigitalMap.GetalCount();
  state.counters["contour_lines"] = scene.h.doc->m_ContGroup[0].GetmyCount();
}

void colour_map(Scene& s, platform::DrawContext& dc) {
  s.view->document_changed(DocumentChange{});  // the bitmap is painted anew
  paint_colour_map(*s.view, dc, s.bitmap);
}
void contours(Scene& s, platform::DrawContext& dc) {
  const ResultLayerSource source = s.layers();
  ResultLayers(source).DrawContour(dc, -1, 0);
}
void digital(Scene& s, platform::DrawContext& dc) {
  const ResultLayerSource source = s.layers();
  ResultLayers(source).DrawDigital(dc, -1, 0);
}
void marks(Scene& s, platform::DrawContext& dc) {
  const ResultLayerSource source = s.layers();
  ResultLayers layers(source);
  layers.ZWakuDisp(dc, 0);
  layers.JihokuDisp(dc, 0, 1);
  layers.NyusyaDisp(dc, -1, 0, 1);
}
void plan(Scene& s, platform::DrawContext& dc) {
  s.view->draw_line_0(dc);
  s.view->draw_line_1(dc);
  s.view->draw_block(dc);
  s.view->draw_point(dc);
  s.view->draw_calrect(dc);
}
void expose(Scene& s, platform::DrawContext& dc) {
  s.view->OnEraseBkgnd(dc);
  s.view->OnDraw(dc);
}
void full_repaint(Scene& s, platform::DrawContext& dc) {
  const double scale = s.view->m_Gamen.GetScale();
  s.view->m_Gamen.SetScale(scale == s.scale ? s.scale * (1.0 + 1e-6) : s.scale);
  expose(s, dc);
}

void BM_ColourMapFit(benchmark::State& st) { run(st, false, colour_map); }
void BM_ColourMapZoomed(benchmark::State& st) { run(st, true, colour_map); }
void BM_ContoursFit(benchmark::State& st) { run(st, false, contours); }
void BM_ContoursZoomed(benchmark::State& st) { run(st, true, contours); }
void BM_DigitalMapFit(benchmark::State& st) { run(st, false, digital); }
void BM_DigitalMapZoomed(benchmark::State& st) { run(st, true, digital); }
void BM_DigitalMapFullFit(benchmark::State& st) { run(st, false, digital, 1); }
void BM_DigitalMapFullZoomed(benchmark::State& st) { run(st, true, digital, 1); }
void BM_MarksFit(benchmark::State& st) { run(st, false, marks); }
void BM_PlanFit(benchmark::State& st) { run(st, false, plan); }
void BM_FullRepaintFit(benchmark::State& st) { run(st, false, full_repaint); }
void BM_FullRepaintZoomed(benchmark::State& st) { run(st, true, full_repaint); }
void BM_FullRepaintFullFit(benchmark::State& st) { run(st, false, full_repaint, 1); }
void BM_ExposeFit(benchmark::State& st) { run(st, false, expose); }
void BM_ExposeZoomed(benchmark::State& st) { run(st, true, expose); }
void BM_ExposeFullFit(benchmark::State& st) { run(st, false, expose, 1); }

}  // namespace

#define SIZES ->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_ColourMapFit) SIZES;
BENCHMARK(BM_ColourMapZoomed) SIZES;
BENCHMARK(BM_ContoursFit) SIZES;
BENCHMARK(BM_ContoursZoomed) SIZES;
BENCHMARK(BM_DigitalMapFit) SIZES;
BENCHMARK(BM_DigitalMapZoomed) SIZES;
BENCHMARK(BM_DigitalMapFullFit) SIZES;
BENCHMARK(BM_DigitalMapFullZoomed) SIZES;
BENCHMARK(BM_MarksFit) SIZES;
BENCHMARK(BM_PlanFit) SIZES;
BENCHMARK(BM_FullRepaintFit) SIZES;
BENCHMARK(BM_FullRepaintZoomed) SIZES;
BENCHMARK(BM_FullRepaintFullFit) SIZES;
BENCHMARK(BM_ExposeFit) SIZES;
BENCHMARK(BM_ExposeZoomed) SIZES;
BENCHMARK(BM_ExposeFullFit) SIZES;
