/*
 * Takes points from the plan's world coordinates to the plot's paper and cuts segments to the
 * frame. PlotFrame copies centre, angle, scale and size from the settings when it is built; later
 * changes to the settings do not reach it. Window gives the world box around the frame, against
 * which BothBeyondOneSide sorts out far segments before ToPaper converts the rest and Clip cuts
 * them through yl_soto. p_cntdrw stands apart and places a text along a segment.
 */
#include "display/plot_writer_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/geometry/geometry.h"
#include "model/plan/vorn_inf.h"
#include "platform/segment_clip.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct Crossing {
  double x, y;
};

bool inside_box(double x, double y, double xmin, double ymin, double xmax, double ymax) {
  return x >= xmin && x <= xmax && y >= ymin && y <= ymax;
}

// The crossing of the segment with the edge on which the coordinate p
// equals e and the other coordinate q runs from lo to hi; p and q are x and
// y for a vertical edge, y and x for a horizontal one.
void cross_edge(double p1, double q1, double p2, double q2, double e, double lo, double hi,
               bool vertical, std::vector<Crossing>& out) {
  // A segment parallel to the edge has no single crossing and would divide by zero. One that runs
  // along the edge is caught by the adjoining edges.
  if (p1 == p2) return;
  const double t = (e - p1) / (p2 - p1);
  if (t < 0.0 || t > 1.0) return;
  const double q = q1 + t * (q2 - q1);
  // The ends of the range count as hits, so a segment through a corner is reported by both edges
  // that meet there.
  if (q < lo || q > hi) return;
  out.push_back(vertical ? Crossing{e, q} : Crossing{q, e});
}

}  // namespace

// Cuts a segment to the box in place. Apart from the corner case, 0 means both ends were inside, 1
// the start was moved, 2 the end was moved, 3 both were set, and -1 nothing remains.
int yl_soto(double* x1, double* y1, double* x2, double* y2, double xmin, double ymin, double xmax,
            double ymax) {
  const bool startIn = inside_box(*x1, *y1, xmin, ymin, xmax, ymax);
  const bool endIn = inside_box(*x2, *y2, xmin, ymin, xmax, ymax);
  if (startIn && endIn) return 0;
  std::vector<Crossing> found;
  cross_edge(*x1, *y1, *x2, *y2, xmin, ymin, ymax, true, found);   // left
  cross_edge(*y1, *x1, *y2, *x2, ymax, xmin, xmax, false, found);  // top
  cross_edge(*x1, *y1, *x2, *y2, xmax, ymin, ymax, true, found);   // right
  cross_edge(*y1, *x1, *y2, *x2, ymin, xmin, xmax, false, found);  // bottom
  if (found.empty()) return -1;
  const bool corner =
      found.size() > 2 ||
      (found.size() == 2 && found[0].x == found[1].x && found[0].y == found[1].y);
  // Segments through a corner are cut by their parameter.
  if (corner) return platform::clip_segment(x1, y1, x2, y2, xmin, ymin, xmax, ymax);
  // The ends come in the order the edges were tested, not in the direction of travel: in a 10 by
  // 10 box (15, 5) to (-5, 5) becomes (0, 5) to (10, 5).
  if (found.size() == 2) {
    *x1 = found[0].x;
    *y1 = found[0].y;
    *x2 = found[1].x;
    *y2 = found[1].y;
    return 3;
  }
  if (!startIn) {
    *x1 = found[0].x;
    *y1 = found[0].y;
    return 1;
  }
  *x2 = found[0].x;
  *y2 = found[0].y;
  return 2;
}

void p_cntdrw(double x1, double y1, double x2, double y2, double /*value*/, int /*mode*/, int n,
              double w, double off, double* x, double* y, double* angle) {
  constexpr double kTol = 0.001;
  const double d = std::hypot(x2 - x1, y2 - y1);
  // Half the length left over beside the text: d = 20 with 5 characters of width 2 gives 5. It is
  // negative when the text is longer than the segment, and the text then starts before the first
  // point.
  const double s = (d - n * w) / 2.0;
  const double phi = (std::fabs(x2 - x1) <= kTol && std::fabs(y2 - y1) <= kTol)
                         ? 0.0
                         : std::atan2(y2 - y1, x2 - x1);
  const double psi = (std::fabs(off) <= kTol && std::fabs(s) <= kTol) ? 0.0 : std::atan2(off, s);
  // r and psi are the polar form of the step (s, off), which is turned by the segment's own angle.
  // On a level segment s = 5 and off = -2 give x1 + 5 and y1 - 2.
  const double r = std::sqrt(off * off + s * s);
  *x = x1 + r * std::cos(phi + psi);
  *y = y1 + r * std::sin(phi + psi);
  *angle = phi * 180.0 / kPi;
}

bool WorldWindow::BothBeyondOneSide(CPointD a, CPointD b) const {
  // True proves that the segment misses the window; false proves nothing, as it may still pass by
  // a corner.
  return (a.x < xmin && b.x < xmin) || (a.x > xmax && b.x > xmax) || (a.y < ymin && b.y < ymin) ||
         (a.y > ymax && b.y > ymax);
}

PlotFrame::PlotFrame(const CVorn_Inf& inf)
    : m_dW(inf.m_nFrameWidth),
      m_dH(inf.m_nFrameHeight),
      m_dCx(inf.m_dFrameCenterX),
      m_dCy(inf.m_dFrameCenterY),
      m_dAngle(inf.m_dScreenAngle * kPi / 180.0),
      m_dScale(inf.m_nScale > 0 ? inf.m_nScale : 1) {}

CPointD PlotFrame::ToPaper(CPointD world) const {
  CPointD p;
  // At scale 500 the factor is 2, so 10 world units become 20 on paper. The frame's centre goes to
  // the middle of the paper.
  dcal_cvt(world.x, world.y, m_dCx, m_dCy, std::cos(m_dAngle), std::sin(m_dAngle), 1000.0 / m_dScale,
           m_dW / 2.0, m_dH / 2.0, &p.x, &p.y);
  return p;
}

WorldWindow PlotFrame::Window() const {
  // Half the frame in world units: a width of 400 at scale 500 gives 100.
  const double hx = m_dW * m_dScale / 2000.0, hy = m_dH * m_dScale / 2000.0;
  const double c = std::cos(m_dAngle), s = std::sin(m_dAngle);
  // Starts inside out, so the first corner replaces all four limits.
  WorldWindow w{1e300, -1e300, 1e300, -1e300};
  for (const double sx : {-1.0, 1.0}) {
    for (const double sy : {-1.0, 1.0}) {
      const double x = m_dCx + c * sx * hx - s * sy * hy;
      const double y = m_dCy + s * sx * hx + c * sy * hy;
      w.xmin = std::min(w.xmin, x);
      w.xmax = std::max(w.xmax, x);
      w.ymin = std::min(w.ymin, y);
      w.ymax = std::max(w.ymax, y);
    }
  }
  return w;
}

int PlotFrame::Clip(CPointD& a, CPointD& b) const {
  return yl_soto(&a.x, &a.y, &b.x, &b.y, 0.0, 0.0, m_dW, m_dH);
}
