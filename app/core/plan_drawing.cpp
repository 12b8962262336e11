// The harbour plan's layers of the view: the plan painters on the view's
// document and transform, and the rubber line and picked points of the
// tools.
#include "app/core/view.h"
#include "display/plan_painter.h"
#include "display/screen_draw.h"
#include "model/change/vorn_windoc.h"
#include "platform/draw_scope.h"

using platform::DrawContext;
using platform::Point;

namespace {

constexpr platform::Rgb kGrey{150, 150, 150};

// The plan's points and lines, with a move the tool asks about shown made.
PlanPainter points_and_lines(const CVORN_WINDoc& doc, const CGamen& screen, const ToolState& tools) {
  PlanPainter painter(doc, screen);
  painter.show_points_at(&tools.m_ShownAt);
  return painter;
}

}  // namespace

void CVORN_WINView::draw_mz_block(DrawContext& dc) { PlanPainter(document_, m_Gamen).draw_mz_block(dc); }

void CVORN_WINView::draw_line_0(DrawContext& dc) { points_and_lines(document_, m_Gamen, tool_state).draw_line_0(dc); }

void CVORN_WINView::draw_line_1(DrawContext& dc) { points_and_lines(document_, m_Gamen, tool_state).draw_line_1(dc); }

void CVORN_WINView::draw_block(DrawContext& dc) {
  PlanPainter(document_, m_Gamen).draw_block(dc, tool_state.m_bDspHansya == 1);
}

void CVORN_WINView::draw_point(DrawContext& dc) { points_and_lines(document_, m_Gamen, tool_state).draw_point(dc); }

void CVORN_WINView::draw_calrect(DrawContext& dc) { PlanPainter(document_, m_Gamen).draw_calrect(dc); }

void CVORN_WINView::draw_rabrect(DrawContext& dc) {
  if (tool_state.m_nPickPt[0] < 0) return;
  const platform::DrawScope xor_pen(dc, {.pen = platform::Pen{platform::PenStyle::Solid, 1, kGrey},
                                         .mix = platform::Mix::Xor});
  const CPointD anchor = PlanPainter(document_, m_Gamen).screen_of_point(tool_state.m_nPickPt[0]);
  d_line(anchor.x, anchor.y, tool_state.m_dRubberX, tool_state.m_dRubberY, dc);
}

