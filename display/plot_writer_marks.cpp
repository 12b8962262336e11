// The magnetic-north and incident-direction marks of the plot.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "display/mark_directions.h"
#include "display/plot_writer.h"
#include "model/change/vorn_windoc.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

CPointD point_along(CPointD p, CPointD u, double a, CPointD v, double b) {
  return {p.x + a * u.x + b * v.x, p.y + a * u.y + b * v.y};
}

}  // namespace

// The mark is laid out on two unit vectors, u along the pointer and v at right angles to its
// right, and theta turns clockwise from paper up: at theta 0, u is (0, 1) and v is (1, 0). Each
// point of the mark is then p plus so many mm along each.
void CPlotSections::PltJihoku(const WorldWindow& w) {
  const CVorn_Inf& inf = m_doc.m_Inf;
  const CPointD north = inf.m_ptNorth;
  if (north.x > 99999999.9 && north.y > 99999999.9) return;  // not placed
  if (!w.Contains(north)) return;
  const CPointD p = m_frame.ToPaper(north);
  // The window is a box parallel to the world axes while the frame may be turned, so a point
  // inside the window can still miss the paper.
  if (!m_frame.OnPaper(p)) return;
  const double b = north_mark_degrees(inf.m_nAxis, inf.m_dNorthAngle);
  const double theta = b * kDegree + inf.m_dScreenAngle * kDegree;
  const CPointD u{std::sin(theta), std::cos(theta)};
  const CPointD v{std::cos(theta), -std::sin(theta)};
  // Start and end are the same point 6 mm left of the centre, which makes the arc a full circle.
  p_gcir({p.x - 6, p.y}, p, {p.x - 6, p.y}, 1, 3, m_fp);
  p_dline(point_along(p, u, 0, v, -12), point_along(p, u, 0, v, 12), kMarkLineStyle, m_fp);
  const CPointD tip = point_along(p, u, 26, v, 0);
  p_dline(point_along(p, u, -22, v, 0), tip, kMarkLineStyle, m_fp);
  const CPointD barb = point_along(p, u, 19, v, -3);
  p_dline(tip, barb, kMarkLineStyle, m_fp);
  p_dline(barb, point_along(p, u, 15, v, 3), kMarkLineStyle, m_fp);
  // Text angles run counter-clockwise and theta clockwise, hence the subtraction from 360: a sum
  // of 30 gives 329.999999. The small addend carries a sum just short of a full turn over it.
  const double phi = 360.0 - std::fmod(b + inf.m_dScreenAngle + 0.000001, 360.0);
  Text(tip.x - std::cos(phi * kDegree), tip.y - std::sin(phi * kDegree), 4, "N", phi);
}

void CPlotSections::PltNyusya(const WorldWindow& w) {
  const CVorn_Inf& inf = m_doc.m_Inf;
  const int count = std::min(inf.m_nIncidentCount, kIncidentMarks);
  if (count <= 0) return;
  const double a = incident_mark_degrees(inf.m_nAxis, inf.m_dIncidentAngle);
  const double theta = a * kDegree + inf.m_dScreenAngle * kDegree;
  char label[64];
  std::snprintf(label, sizeof label, "H=%3.2fm", inf.m_dWaveHeight);
  const int n = static_cast<int>(std::string(label).size());
  for (int i = 0; i < count; ++i) {
    const CPointD mark = inf.m_ptIncident[i];
    if (!w.Contains(mark)) continue;
    const CPointD p = m_frame.ToPaper(mark);
    if (!m_frame.OnPaper(p)) continue;
    // Subtracting the sine makes the angle run clockwise: 90 degrees puts the tail 21 mm below the
    // mark, and the arrow's second point is the mark itself.
    const CPointD tail{p.x + 21 * std::cos(theta), p.y - 21 * std::sin(theta)};
    p_arohd(tail.x, tail.y, p.x, p.y, 3, 2, 10, 3, m_fp);
    // Taking the ends from left to right keeps the label from running leftwards, and the 1.5 mm
    // offset to the left of that direction then lies above a level arrow.
    const CPointD& left = tail.x <= p.x ? tail : p;
    const CPointD& right = tail.x <= p.x ? p : tail;
    double x = 0, y = 0, angle = 0;
    p_cntdrw(left.x, left.y, right.x, right.y, 0.0, 2, n, 1.5, 1.5, &x, &y, &angle);
    Text(x, y, 3, label, angle);
  }
}
