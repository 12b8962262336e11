#pragma once

#include "model/geometry/point.h"

// The screen transform between world metres and the view's logical screen
// units: a reference point on each side, a rotation and a scale. Logical
// screen y runs downward on a canvas flipped about 30000 against world y.
class CGamen {
 public:
  // The screen reference point of a view: the middle of its 30000 x 30000
  // scroll space.
  static constexpr int kReferenceX = 15000;
  static constexpr int kReferenceY = 15000;
  // Logical screen y is world-side y flipped about this.
  static constexpr double kCanvasFlip = 30000.0;

  virtual ~CGamen() = default;

  int SetZxy(double x, double y);
  int GetZxy(double& x, double& y) const;
  int SetGxy(int x, int y);
  int GetGxy(int& x, int& y) const;
  int SetAngle(double degrees);
  int GetAngle(double& degrees) const;
  int SetScale(double scale);
  double GetScale() const { return m_dScale; }

  // World to screen, in place.
  int Cnv_K_to_G(double& x, double& y) const;
  // The same mapping with every parameter given (c, s: cosine and sine of
  // the angle).
  static int Cnv_K_to_G(double zx, double zy, int gx, int gy, double c, double s, double scale,
                        double& x, double& y) {
    const double dx = x - zx;
    const double dy = y - zy;
    const double sx = gx + scale * (dx * c + dy * s);
    const double sy = gy + scale * (dy * c - dx * s);
    x = sx;
    y = kCanvasFlip - sy;
    return 0;
  }
  // Screen to world, in place.
  int Cnv_G_to_K(double& x, double& y) const;

  // The world point of an integer screen point.
  void mouse_xy(int mx, int my, double& x, double& y) const;
  // The integer screen point of a world point (truncated toward zero;
  // held inside the int range).
  void disp_xy(double x, double y, int& gx, int& gy) const;

  // Sets the scale that fits the world box (corners w1, w2) to the screen
  // box (corners s1, s2): with fit 0 the whole box with a 10 % margin,
  // otherwise the larger ratio. A world extent below 0.001 counts as 1 m;
  // a zero screen extent takes no part, and with both zero the scale stays.
  // Returns the scale.
  double CalScale(const CPointD& w1, const CPointD& w2, const CPointD& s1, const CPointD& s2, int fit);

  double m_dZx = 0.0;
  double m_dZy = 0.0;
  int m_nGx = kReferenceX;
  int m_nGy = kReferenceY;
  double m_dAngle = 0.0;
  double m_dScale = 1.0;
};
