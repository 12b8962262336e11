/*
 * Draws the celerity-ratio chart in layers: frame, titles and ratio scale, then the depth scale,
 * and last the curve and the red zone lines. Plot turns ratios into pixel rows and DepthAxis turns
 * depths into pixel columns, so all layers share one geometry. An undefined axis or a missing zone
 * table ends the drawing early, before the layers that depend on it.
 */
#include "depthcalc/chart.h"

#include <string>
#include <vector>

#include "depthcalc/depth_axis.h"
#include "depthcalc/fixed_text.h"
#include "depthcalc/ombry_doc.h"
#include "platform/draw_context.h"
#include "platform/draw_scope.h"
#include "platform/draw_state.h"

namespace {

using platform::DrawContext;
using platform::PenStyle;
using platform::Rgb;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr int kCurveSegments = 140;
constexpr int kCurveStep = 5;  // pixels per curve segment

// The plot area of a chart whose frame has its corner at (ox, oy).
struct Plot {
  // Corner of the outer frame; the plot area lies 45 pixels right of it and 10 below, which leaves
  // room for the scales.
  int ox, oy;
  int left() const { return ox + 45; }
  int top() const { return oy + 10; }
  int bottom() const { return top() + kChartPlotHeight; }
  int right() const { return left() + kChartPlotWidth; }
  // The height of a C/C0 value above the bottom.
  int Y(double ratio) const { return bottom() - to_pixel(kChartPlotHeight * ratio); }
};

// Length of a text in bytes of the system's character set: one for ASCII
// and half-width katakana, two for the rest.
int byte_length(const std::string& utf8) { return platform::half_width_cells(utf8); }

void draw_frame(DrawContext& dc, const Plot& plot) {
  dc.select_pen({PenStyle::Solid, 1, kBlack});
  dc.select_brush(platform::Brush::solid(kWhite));
  dc.rectangle({plot.ox, plot.oy, plot.ox + kChartFrameWidth, plot.oy + kChartFrameHeight});
  dc.select_pen({PenStyle::Solid, 2, kBlack});
  // A hollow brush keeps the second rectangle from filling the plot area again.
  dc.select_brush(platform::Brush::hollow());
  dc.rectangle({plot.left(), plot.top(), plot.right(), plot.bottom()});
}

void draw_titles(DrawContext& dc, const Plot& plot) {
  const std::string ratio_title = "C/C0";
  dc.select_font({"", 10, 400, 900});
  // Shifts by 2 pixels per half-width cell, half of an assumed 4-pixel cell, to centre the title:
  // "C/C0" has 4 cells and moves by 8.
  dc.text(plot.ox + 5, (plot.top() + plot.bottom()) / 2 + 2 * byte_length(ratio_title), ratio_title);
  const std::string depth_title = "水深　(m)";
  dc.select_font({"", 10, 400, 0});
  // The middle of the 700-pixel plot width is 350.
  dc.text(plot.left() + 350 - 2 * byte_length(depth_title), plot.top() + 325, depth_title);
}

void draw_ratio_scale(DrawContext& dc, const Plot& plot) {
  dc.select_pen({PenStyle::Dot, 1, kBlack});
  for (int k = 0; k <= 10; ++k) {
    // A tenth of the ratio is 30 of the 300 plot pixels, so 0.3 stands 90 above the bottom; the
    // further 9 raise the text to sit beside its line.
    dc.text(plot.ox + 30, plot.bottom() - 30 * k - 9, fixed_decimals(k / 10.0, 1));
  }
  // Only the inner lines are drawn, since 0 and 1.0 fall on the plot's border.
  for (int k = 1; k <= 9; ++k) {
    const int y = plot.bottom() - 30 * k;
    dc.line(plot.left(), y, plot.right(), y);
  }
}

void draw_depth_scale(DrawContext& dc, const Plot& plot, const DepthAxis& axis) {
  dc.select_pen({PenStyle::Dot, 1, kBlack});
  for (int k = 0; k <= axis.labels; ++k) {
    const double a = axis.LabelValue(k);
    const std::string label = fixed_decimals(a, axis.LabelDecimals());
    // The cast to a pixel comes after the centring shift, so the sum is clamped as a whole.
    dc.text(plot.left() + to_pixel((a - axis.dmin) / axis.scale - 2 * byte_length(label)),
            plot.bottom(), label);
  }
  for (int k = 1; k < axis.labels; ++k) {
    const int x = plot.left() + axis.Offset(axis.LabelValue(k));
    dc.line(x, plot.top(), x, plot.bottom());
  }
}

void draw_curve(DrawContext& dc, const Plot& plot, const DepthAxis& axis, const COmbryDoc& doc) {
  // A copy, so stepping through the depths leaves the document's own wave unchanged.
  CCalWave wave = doc.Wave();
  std::vector<platform::Point> points;
  double depth = axis.dmin;
  // 140 segments of 5 pixels span the 700-pixel plot, and the 141 points include both ends.
  for (int i = 0; i <= kCurveSegments; ++i, depth += kCurveStep * axis.scale) {
    wave.SetDepth(depth);
    // The return code can be ignored: a refused depth, below 0.001 m, leaves a celerity of 0 and
    // puts the point on the bottom line.
    wave.CalC();
    points.push_back({plot.left() + axis.Offset(depth), plot.Y(wave.GetCelerity() / doc.C0())});
  }
  dc.select_pen({PenStyle::Solid, 1, kBlack});
  dc.polyline(points);
}

void draw_zone_lines(DrawContext& dc, const Plot& plot, const DepthAxis& axis, const COmbryDoc& doc) {
  dc.select_pen({PenStyle::Solid, 1, kRed});
  // The last row gets no line, and a table of one row draws none.
  for (int i = 0; i + 1 < doc.Rows(); ++i) {
    // Depth is the tide level minus the ground level: tide 2.0 over ground -10.0 is 12.0 m.
    const int x = plot.left() + axis.Offset(doc.m_dTide - doc.LineGround(i));
    const int y = plot.Y(doc.Ratio(i));
    // From the depth scale up to the ratio, then across to the ratio scale.
    dc.line(x, plot.bottom(), x, y);
    dc.line(plot.left(), y, x, y);
  }
}

}  // namespace

void draw_chart(DrawContext& dc, const COmbryDoc& doc) {
  // The caller's drawing state comes back whole when the chart is drawn.
  const platform::DrawScope keep(dc, platform::DrawScope::current(dc));
  const Plot plot{doc.m_nChartX, doc.m_nChartY};
  dc.set_text_colour(kBlack);
  draw_frame(dc, plot);
  draw_titles(dc, plot);
  draw_ratio_scale(dc, plot);
  // The lowest ground gives the greatest depth, so it comes first.
  const DepthAxis axis = DepthAxis::Make(doc.m_dTide - doc.m_dDeepest,
                                         doc.m_dTide - doc.m_dShallowest, kChartPlotWidth);
  if (!axis.defined) return;
  draw_depth_scale(dc, plot, axis);
  if (!doc.HasTable()) return;
  draw_curve(dc, plot, axis, doc);
  draw_zone_lines(dc, plot, axis, doc);
}
