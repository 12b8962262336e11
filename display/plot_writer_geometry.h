#pragma once
// Geometry of the plot file: segment clipping to a rectangle, text placement
// along a segment on paper (y up), and the world-to-paper transform of the
// drawing frame.

#include "model/geometry/point.h"

class CVorn_Inf;

// Clips the segment (x1, y1)-(x2, y2) in place to the rectangle; a point on
// an edge counts as inside. 0 both ends inside (nothing changed), -1 wholly
// outside, 1 the start moved, 2 the end moved, 3 both moved. A segment
// through a corner of the rectangle is clipped parametrically.
int yl_soto(double* x1, double* y1, double* x2, double* y2, double xmin, double ymin, double xmax,
            double ymax);

// Where a text of n characters, each w mm wide, starts when centred along
// P1-P2 and moved `off` mm to the left of the direction P1 to P2 (y up); the
// angle written is that direction in degrees. Value and mode take no part
// when mode is 2 (the writers always pass the count).
void p_cntdrw(double x1, double y1, double x2, double y2, double value, int mode, int n, double w,
              double off, double* x, double* y, double* angle);

// The world window: the frame without its title band as it lies in the
// world, as an axis-parallel box in metres.
struct WorldWindow {
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
  bool Contains(CPointD p) const { return p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax; }
  bool ContainsStrictly(CPointD p) const {
    return p.x > xmin && p.x < xmax && p.y > ymin && p.y < ymax;
  }
  // True when both ends lie beyond one and the same side.
  bool BothBeyondOneSide(CPointD a, CPointD b) const;
};

// The drawing frame on paper: W x H mm (title band excluded), centred on a
// world point, turned by the screen rotation, at 1:N.
class PlotFrame {
 public:
  explicit PlotFrame(const CVorn_Inf& inf);
  double Width() const { return m_dW; }
  double Height() const { return m_dH; }
  // Paper mm of a world point.
  CPointD ToPaper(CPointD world) const;
  WorldWindow Window() const;
  bool OnPaper(CPointD p) const { return p.x >= 0.0 && p.x <= m_dW && p.y >= 0.0 && p.y <= m_dH; }
  bool OnPaperStrictly(CPointD p) const { return p.x > 0.0 && p.x < m_dW && p.y > 0.0 && p.y < m_dH; }
  // Clips a paper segment to the frame; the yl_soto result.
  int Clip(CPointD& a, CPointD& b) const;

 private:
  double m_dW, m_dH, m_dCx, m_dCy, m_dAngle, m_dScale;
};
