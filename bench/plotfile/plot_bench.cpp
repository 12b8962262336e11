// Writing, reading and replaying a plot with many contour points.
#include <benchmark/benchmark.h>

#include <cmath>

#include "display/plot_display_list.h"
#include "display/plot_replay.h"
#include "display/plot_writer.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/recording_context.h"

namespace {

// A document whose contours are `lines` closed rings of `points` points
// each, 0.05 m apart along the ring (0.1 mm on paper at 1:500).
void dense_contours(CVORN_WINDoc& doc, int lines, int points) {
  // The frame and display settings below are made after this call, so that it cannot reset them.
  doc.OnNewDocument();
  doc.m_Inf.m_nFrameWidth = 400;
  doc.m_Inf.m_nFrameHeight = 257;
  doc.m_Inf.m_nDispFlag = 2;
  doc.m_Inf.m_nKind = 0;
  CContGroup& group = doc.m_ContGroup[0];
  group.SetmyCount(lines);
  group.SetmyMaxCount(lines);
  group.NewMemPolyLine();
  for (int i = 0; i < lines; ++i) {
    const double radius = 5.0 + i;
    // One point more than asked for, because the ring repeats its first point at the end to close.
    group.PSetCount(i, points + 1);
    group.PNewMemPoint(i);
    group.PSetZ(i, 0.1 * i);
    for (int j = 0; j <= points; ++j) {
      // The remainder brings the last index back to 0, so the closing point equals the first
      // exactly instead of differing by the rounding of cos and sin at 2 pi.
      const double t = 2.0 * M_PI * (j % points) / points;
      CContPoint p;
      p.m_pt = CPointD(radius * std::cos(t), radius * std::sin(t));
      group.PSetContPoint(i, j, p);
    }
  }
}

void BM_WriteDenseContours(benchmark::State& state) {
  CVORN_WINDoc doc;
  dense_contours(doc, 20, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A new PlotFile in each pass, so its construction is timed along with the writing.
    PlotFile fp;
    std::string why;
    plt_build_file(doc, "", fp, why);
    benchmark::DoNotOptimize(fp.Lines().size());
  }
  // Counts ring points without the closing repeat: for 1000 points a ring, 20 rings make 20,000
  // items a pass.
  state.SetItemsProcessed(state.iterations() * 20 * state.range(0));
}
BENCHMARK(BM_WriteDenseContours)->Arg(1000)->Arg(5000);

void BM_ReadAndReplayDenseContours(benchmark::State& state) {
  CVORN_WINDoc doc;
  dense_contours(doc, 20, static_cast<int>(state.range(0)));
  PlotFile fp;
  std::string why;
  // The plot is built once before the loop, so only reading and replaying it are timed.
  plt_build_file(doc, "", fp, why);
  platform::RecordingContext dc({4961, 7016, 420, 594, 300, 300, -1, false});
  PlotReplay replay;
  replay.SetDevice(dc.caps());
  for (auto _ : state) {
    PlotDisplayList list;
    list.ReadLines(fp.Lines());
    replay.InitMyView();
    replay.DrawFigure(list, dc);
    benchmark::DoNotOptimize(dc.calls().size());
    // The context outlives the passes; its recorded calls are dropped so that they do not pile up
    // from one pass to the next.
    dc.clear();
  }
  state.SetItemsProcessed(state.iterations() * 20 * state.range(0));
}
BENCHMARK(BM_ReadAndReplayDenseContours)->Arg(1000)->Arg(5000);

}  // namespace
