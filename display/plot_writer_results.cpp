// The averaging areas and the digital map of the plot.
#include <algorithm>
#include <cstdio>
#include <string>

#include "display/plot_writer.h"
#include "model/change/vorn_windoc.h"
#include "display/number_format.h"

namespace {


}  // namespace

void CPlotSections::PltAveArea(const WorldWindow& w) {
  for (int i = 0; i < m_doc.m_AveArea.GetCount(); ++i) {
    const CPolyLine* polygon = m_doc.m_AveArea.PolygonAt(i);
    if (polygon == nullptr) continue;
    const std::vector<CPointD>& points = polygon->Points();
    // Starting at the second point pairs each point with the one before it, so an empty or
    // one-point polygon draws nothing. No closing segment is added: the outline closes only where
    // the points repeat the first.
    for (std::size_t k = 1; k < points.size(); ++k) {
      CPointD a, b;
      if (PaperSegment(w, points[k - 1], points[k], a, b)) p_dline(a, b, kMarkLineStyle, m_fp);
    }
  }
}

void CPlotSections::PltAverage(const WorldWindow& w) {
  const double h = m_doc.m_Inf.m_dAveTextSize;
  for (int i = 0; i < m_doc.m_AveArea.GetmyCount(); ++i) {
    const double value = m_doc.m_AveArea.GetAverage(i);
    const CPointD pos = m_doc.m_AveArea.GetAvePos(i);
    // Values below 0.0005 would print as 0.000 and are left out.
    if (value < 0.0005 || !w.Contains(pos)) continue;
    const CPointD p = m_frame.ToPaper(pos);
    if (!m_frame.OnPaper(p)) continue;
    const std::string text = format_number("%4.3f", value);
    // Centres the text on the position, counting h / 2 of width for each character: 0.875 at h = 4
    // starts 5 mm left and 2 mm below.
    Text(p.x - static_cast<double>(text.size()) * h / 4, p.y - h / 2, h, text);
  }
}

void CPlotSections::PltDigital(const WorldWindow& w) {
  const CDigitalMap& map = m_doc.m_DigitalMap;
  const double h = m_doc.m_Inf.m_dDigiTextSize;
  // Taking the smaller count keeps the index within both the mesh values and the values held.
  const int count = std::min(map.GetmsCount(), map.HeldValues());
  for (int i = 0; i < count; ++i) {
    if (map.GetDrawFlag(i) == 0) continue;
    const CCalValue& value = map.ValueAt(i);
    const CPointD world = ResultToWorld(value.GetPoint());
    if (!w.Contains(world)) continue;
    const CPointD p = m_frame.ToPaper(world);
    if (!m_frame.OnPaper(p)) continue;
    p_aploff(p.x, p.y, 0.3, 20, 3, m_fp);
    const std::string text = format_number("%3.2f", value.GetKDH(m_doc.m_Inf.m_nKind));
    // With characters h / 2 wide, this puts the decimal point over the symbol however many digits
    // precede it: 1.25 at h = 2 starts 1.25 mm to the left, 12.50 starts 2.25 mm.
    Text(p.x - (static_cast<double>(text.size()) - 2.75) * h / 2, p.y + 0.5, h, text);
  }
}
