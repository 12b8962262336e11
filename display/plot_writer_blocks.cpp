// The blocks of the plan in the plot: land and island outlines in the
// styles of their line types, water-area depth lines and depths.
#include <cstdio>
#include <string>

#include "display/plot_writer.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/line_role.h"

void CPlotSections::PltBlock(const WorldWindow& w, const std::vector<int>& /*legend*/) {
  const CVorn_Inf& inf = m_doc.m_Inf;
  for (int b = 0; b < m_doc.m_Block.GetCount(); ++b) {
    const CBlockZokusei block = m_doc.m_Block.GetZokusei(b);
    if (block.GetFlag() == kWorkingBlock) continue;
    const bool water = block.GetFlag() == kWaterArea;
    if (water && inf.m_nTerrainLines == 0) continue;
    // The window is the upright box around a frame that may be turned, so a point can lie inside
    // it and still be off the paper. Hence the second test after the conversion.
    if (water && inf.m_nDepthDisp == 1 && w.ContainsStrictly(block.GetPoint())) {
      const CPointD p = m_frame.ToPaper(block.GetPoint());
      if (m_frame.OnPaperStrictly(p)) {
        const double h = inf.m_dDepthTextSize;
        char text[64];
        // The depth shown is measured from the tide level: level 1.5 and a stored -3.0 print
        // "4.5m".
        std::snprintf(text, sizeof text, "%2.1fm", inf.m_dTideLevel - block.GetDep());
        // Characters advance by h / 2, so a quarter of h per character is half the text's width:
        // "4.5m" at h = 4 starts 4 left of the point and 2 below it.
        Text(p.x - static_cast<double>(std::string(text).size()) * h / 4, p.y - h / 2, h, text);
      }
    }
    const std::vector<int>& lines = block.LineNumbers();
    const std::vector<int>& points = block.PointNumbers();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!m_doc.m_Line.InUse(lines[i])) continue;
      const CLineZokusei line = m_doc.m_Line.GetZokusei(lines[i]);
      if (line.GetLineShape() == 2) continue;
      if (water && line.GetFlag() != kDepthLine) continue;
      PlotLineStyle style = kDepthLineStyle;
      if (!water) {
        const int type = line.GetHtbl();
        // A type outside the table counts as style 0 and is not drawn.
        const int drawing = type >= 0 && type < kLineTypeCount ? inf.m_nLineStyle[type] : 0;
        if (drawing == 0) continue;
        style = style_of_line_style(drawing);
      }
      CPointD from = line.GetPointSt(), to = line.GetPointEd();
      // Points i and i + 1 of the block bound its line i, which gives the direction of the
      // outline. Where the list ends or a point is not in use, the line's own ends serve.
      if (i + 1 < points.size() && m_doc.m_Sokuten.InUse(points[i]) &&
          m_doc.m_Sokuten.InUse(points[i + 1])) {
        from = m_doc.m_Sokuten.GetZokusei(points[i]).GetPoint();
        to = m_doc.m_Sokuten.GetZokusei(points[i + 1]).GetPoint();
      }
      CPointD a, c;
      if (PaperSegment(w, from, to, a, c)) p_dline(a, c, style, m_fp);
    }
  }
}
