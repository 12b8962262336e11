#pragma once

namespace platform {
class DrawContext;
}
class COmbryDoc;

// Size of the chart's plot area and of its white frame, in pixels.
inline constexpr int kChartPlotWidth = 700;
inline constexpr int kChartPlotHeight = 300;
inline constexpr int kChartFrameWidth = 755;
inline constexpr int kChartFrameHeight = 355;

// Draws the chart of C/C0 over the water depth at the document's chart
// corner: frame, scales and axis titles always; once a zone table exists
// the curve of the last period and the zone lines in red. Where the depth
// axis is undefined only the frame, the C/C0 scale and the titles show.
void draw_chart(platform::DrawContext& dc, const COmbryDoc& doc);
