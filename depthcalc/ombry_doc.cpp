#include "depthcalc/ombry_doc.h"

#include <cmath>

namespace {
constexpr double kLeast = 0.001;  // least period, step and water depth used
}

void COmbryDoc::ClearTable() {
  m_dC0 = 0.0;
  m_dL0 = 0.0;
  Resize(0);
}

void COmbryDoc::Resize(int size) {
  m_nRows = 0;
  for (auto* column : {&m_pRatio, &m_pLineGround, &m_pZoneDepth, &m_pZoneGround}) {
    column->assign(static_cast<std::size_t>(size), 0.0);
  }
}

void COmbryDoc::SetRow(int row, double ratio, double line_ground, double zone_ground) {
  m_pRatio.at(row) = ratio;
  m_pLineGround.at(row) = line_ground;
  m_pZoneGround.at(row) = zone_ground;
  m_pZoneDepth.at(row) = m_dTide - zone_ground;
}

bool COmbryDoc::CalZone() {
  const double t = m_dT;
  const double tide = m_dTide;
  const double g1 = m_dDeepest;
  const double g2 = m_dShallowest;
  const double s = m_dStep;
  if (t < kLeast || tide - g1 < kLeast || tide - g2 < kLeast || s < kLeast) {
    ClearTable();
    return false;
  }
  m_dC0 = m_Wave.CalC0(t);
  m_dL0 = m_Wave.CalL0(t);

  m_Wave.SetPeriod(t);
  m_Wave.SetDepth(tide - g1);
  m_Wave.CalC();
  const double r0 = m_Wave.GetCelerity() / m_dC0;
  const int m = static_cast<int>(std::floor(r0 / s));
  Resize(m + 5);

  // Row 0: the depth line at the deepest ground.
  SetRow(0, r0, g1, g1);
  // Rows 1..: each depth line where C/C0 has fallen by one more step,
  // as long as it lies below the shallowest ground.
  int j = 1;
  for (int k = 1; k <= m; ++k, ++j) {
    const double r = m_pRatio[k - 1] - s;
    m_Wave.SetPeriod(t);
    m_Wave.SetRatio(r);
    m_Wave.SetDepth(m_pZoneDepth[k - 1]);
    if (m_Wave.CalDepth(m_dC0) != 0) break;
    const double d = m_Wave.GetDepth();
    if (d < tide - g2) break;
    const double line_ground = tide - d;
    SetRow(k, r, line_ground, 0.5 * (m_pLineGround[k - 1] + line_ground));
  }
  // The depth line at the shallowest ground.
  m_Wave.SetDepth(tide - g2);
  m_Wave.CalC();
  SetRow(j, m_Wave.GetCelerity() / m_dC0, g2, 0.5 * (m_pLineGround[j - 1] + g2));
  // The closing row: the area shallower than the shallowest ground.
  SetRow(j + 1, 0.0, kNoLineGround, g2);
  m_nRows = j + 2;
  return true;
}
