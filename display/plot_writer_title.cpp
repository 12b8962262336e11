// The title band of the plot: its lines, the drawing's texts and the
// reflectance legend.
#include <algorithm>
#include <cstdio>
#include <string>

#include "display/plot_writer.h"
#include "model/plan/line_role.h"
#include "model/change/vorn_windoc.h"
#include "platform/text.h"
#include "display/number_format.h"

namespace {

// The literals here are UTF-8 and the plot file is CP932, in which a full-width character takes
// two bytes. Text lengths for placement must therefore be taken after this conversion.
std::string J(const char* utf8) { return platform::utf8_to_cp932(utf8); }


// The drawing kind from the result kind, the display switches and the
// colour-map switch.
const char* drawing_kind(const CVorn_Inf& inf) {
  const bool kd = inf.m_nKind == 0;
  const bool map = inf.m_nColorMap == 1;
  // The colour-map switch matters only for flags 0 and 1. Flag 0 without a colour map gives the
  // one name that does not depend on the result kind.
  switch (inf.m_nDispFlag) {
    case 0:
      if (!map) return "地形図";
      return kd ? "回折係数コンター図" : "実波高コンター図";
    case 1:
      if (!map) return kd ? "回折係数分布図" : "実波高分布図";
      return kd ? "回折係数分布図・コンター図" : "実波高分布図・コンター図";
    case 2:
      return kd ? "回折係数コンター図" : "実波高コンター図";
    default:
      return kd ? "回折係数分布図・コンター図" : "実波高分布図・コンター図";
  }
}

// N in full-width digits.
std::string full_width_number(int n) {
  static const char* const kDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string out;
  // A character that is not a digit, such as a minus sign, passes unchanged. The result is still
  // UTF-8 and needs J() before it is written.
  for (const char c : std::to_string(n)) {
    out += c >= '0' && c <= '9' ? kDigits[c - '0'] : std::string(1, c);
  }
  return out;
}

}  // namespace

// The frame height excludes the title band, so everything above H lies in the band: two rows of 10
// mm, cut by uprights 46 and 92 mm from the right edge. The texts are placed to fit these cells,
// so both must be changed together.
void CPlotSections::PltWaku(const std::vector<int>& legend) {
  const double W = m_frame.Width(), H = m_frame.Height();
  p_dline({0, H + 10}, {W, H + 10}, kFrameLineStyle, m_fp);
  p_dline({0, H}, {W, H}, kFrameLineStyle, m_fp);
  p_dline({W - 46, H + 20}, {W - 46, H}, kFrameLineStyle, m_fp);
  p_dline({W - 92, H + 20}, {W - 92, H}, kFrameLineStyle, m_fp);
  PltWakuTexts();
  if (m_doc.m_Inf.m_nDrawReflect == 1) PltWakuLegend(legend);
}

void CPlotSections::PltWakuTexts() {
  const CVorn_Inf& inf = m_doc.m_Inf;
  const double W = m_frame.Width(), H = m_frame.Height();
  if (inf.m_nDrawFileName == 1) {
    // Only the literals and the version are converted; the file name goes in as it stands, as do
    // the title and the direction name below.
    const std::string name = m_appVersion.empty()
                                 ? "[" + m_fileName + "]"
                                 : "V" + J(m_appVersion.c_str()) + J("－") + "[" + m_fileName + "]";
    Text(W / 70, H + 21, 3, name);
  }
  Text(W / 70, H + 12, 6, J(drawing_kind(inf)));
  const std::string scale = J("Ｓｃａｌｅ　１：") + J(full_width_number(inf.m_nScale).c_str());
  // Each byte counts 2.5 mm, half the text height, so the text ends 10 mm from the right edge.
  // Scale 500 gives 16 + 6 = 22 bytes, or 55 mm, and starts at W - 65.
  Text(W - (static_cast<double>(scale.size()) * 2.5 + 10), 2.5, 5, scale);
  Text(W - 91, H + 13, 4, J("波向：") + inf.m_strDirection16);
  Text(W - 45, H + 13, 4, J(format_number("周期Ｔ＝%6.2f秒", inf.m_dPeriod).c_str()));
  if (inf.m_nDrawTitle == 1) Text(W / 70, H + 2, 6, inf.m_strTitle);
  bool any = false;
  double least = 0.0, most = 0.0;
  for (int b = 0; b < m_doc.m_Block.GetCount(); ++b) {
    const CBlockZokusei block = m_doc.m_Block.GetZokusei(b);
    if (block.GetFlag() != kWaterArea) continue;
    const double depth = inf.m_dTideLevel - block.GetDep();
    // The first water area sets both limits, so the initial zeros do not enter the range; this is
    // why the flag is set only after both lines. Without a water area, 0.0 to 0.0 is printed.
    least = any ? std::min(least, depth) : depth;
    most = any ? std::max(most, depth) : depth;
    any = true;
  }
  char depths[128];
  std::snprintf(depths, sizeof depths, "水深ｈ＝%4.1fｍ～%4.1fｍ", least, most);
  Text(W - 91, H + 3, 4, J(depths));
  if (inf.m_nWaveType == 1) Text(W - 45, H + 3, 4, J(format_number("Ｓmax ＝%5.1f", inf.m_dSmax).c_str()));
}

// The legend stands inside the drawing at the lower right, not in the band. Its entries index both
// the reflectance and the line-style arrays, so they must be valid for both.
void CPlotSections::PltWakuLegend(const std::vector<int>& legend) {
  const CVorn_Inf& inf = m_doc.m_Inf;
  const double W = m_frame.Width();
  const int count = static_cast<int>(legend.size());
  for (int k = 0; k < count; ++k) {
    const int type = legend[static_cast<std::size_t>(k)];
    // Counting down puts the first entry on top: three entries get rows 10, 5 and 0, with their
    // texts at y = 20, 15 and 10.
    const double row = 5.0 * (count - 1 - k);
    Text(W - 60, 10 + row, 3, J(format_number("Ｋｒ＝%3.2f", inf.m_dReflect[type]).c_str()));
    p_dline({W - 40, 12 + row}, {W - 10, 12 + row}, style_of_line_style(inf.m_nLineStyle[type]), m_fp);
  }
}
