// Replay of symbols (AP) and of lines between two symbols (AL).
#include <cmath>
#include <string>

#include "display/plot_replay.h"
#include "model/geometry/geometry.h"
#include "platform/draw_scope.h"
#include "platform/text.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kHalfSqrt3 = 0.8660254037844386;
constexpr double kSame = 0.001;

// The characters of the lettered circles, by outer shape 5 and 6.
const char* const kShape5[6] = {"石", "金", "コ", "刻", "ビ", "プ"};
const char* const kShape6[5] = {"Ｅ", "Ｔ", "ｎ", "Ａ", "肥"};

// The triangle of a symbol: lower-left, top, lower-right.
void triangle_corners(double x, double y, double r, CPointD out[3]) {
  // The corners lie at distance r from (x, y), which is the centroid, and the lower edge runs r /
  // 2 below it: r = 2 around the origin gives (-1.73, -1), (0, 2) and (1.73, -1).
  out[0] = {x - kHalfSqrt3 * r, y - r / 2};
  out[1] = {x, y + r};
  out[2] = {x + kHalfSqrt3 * r, y - r / 2};
}

}  // namespace

int PlotReplay::dsp_circle(const platform::Rect& box, platform::DrawContext& dc) {
  const platform::DrawScope hollow(dc, {.brush = platform::Brush::hollow()});
  dc.ellipse(box);
  return 0;
}

int PlotReplay::dsp_ten(double x, double y, platform::DrawContext& dc) {
  dc.set_pixel(static_cast<int>(std::lround(ScreenPosX(x))), static_cast<int>(std::lround(ScreenPosY(y))),
               {0, 0, 0});
  return 0;
}

// The tens digit of the code picks the outline and the units digit the mark inside: 23 is a double
// circle with an upright cross, 3 the cross alone. Negative codes and codes from 70 up are refused
// before anything is drawn; an unknown mark such as 17 still gets its outline and then returns -1.
int PlotReplay::Dsp_Aploff(double x, double y, double size, int code, platform::DrawContext& dc) {
  if (code < 0) return -1;
  const int tens = code / 10, units = code % 10;
  if (tens >= 7) return -1;
  const double r = size / 2;
  auto circle = [&](double radius) {
    // One scale serves both axes, so the circle stays round in pixels.
    const double cx = ScreenPosX(x), cy = ScreenPosY(y), R = radius * m_dPxPerMmX;
    dsp_circle({static_cast<int>(std::lround(cx - R)), static_cast<int>(std::lround(cy - R)),
                static_cast<int>(std::lround(cx + R)), static_cast<int>(std::lround(cy + R))},
               dc);
  };
  auto stroke = [&](double x1, double y1, double x2, double y2) {
    Dsp_Plot(x1, y1, kPenMove, dc);
    Dsp_Plot(x2, y2, kPenDraw, dc);
  };
  auto letter = [&](const char* utf8) {
    // The cell is the square inscribed in the circle: r = 5 gives a side of 7.07, starting 3.54
    // left of and below the centre.
    const double s = r / kSqrt2;
    Dsp_Vkanji(x - s, y - s, kSqrt2 * r, kSqrt2 * r, platform::utf8_to_cp932(utf8), 0.0, 0, 1, 0, dc);
  };
  if (tens == 5) {
    circle(r);
    if (units >= 1 && units <= 6) letter(kShape5[units - 1]);
    return 0;
  }
  if (tens == 6) {
    if (units >= 1 && units <= 6) circle(r);
    if (units >= 1 && units <= 5) letter(kShape6[units - 1]);
    if (units == 6) {
      const double s = r / kSqrt2;
      Dsp_Plot(x - s, y - s, kPenMove, dc);
      Dsp_Plot(x - s, y + s, kPenDraw, dc);
      Dsp_Plot(x + s, y + s, kPenDraw, dc);
      Dsp_Plot(x + s, y - s, kPenDraw, dc);
      Dsp_Plot(x - s, y - s, kPenDraw, dc);
    }
    if (units == 7) {
      for (const double k : {-0.6, 0.6}) {
        stroke(x - r, y + k * r, x + r, y + k * r);
        stroke(x + k * r, y - r, x + k * r, y + r);
      }
    }
    return units >= 1 && units <= 7 ? 0 : -1;
  }
  // m is the half length of the upright strokes, c the reach of the diagonal ones along x and y; r
  // / kSqrt2 puts the diagonal ends on the circle of radius r. The cases below adapt them to their
  // outlines.
  double m = r, c = r / kSqrt2;
  switch (tens) {
    case 1:
      circle(r);
      break;
    case 2:
      circle(r);
      circle(r / 2);
      m = r / 2;
      c = r / (2 * kSqrt2);
      break;
    case 3:
      Dsp_Plot(x - r, y - r, kPenMove, dc);
      Dsp_Plot(x - r, y + r, kPenDraw, dc);
      Dsp_Plot(x + r, y + r, kPenDraw, dc);
      Dsp_Plot(x + r, y - r, kPenDraw, dc);
      Dsp_Plot(x - r, y - r, kPenDraw, dc);
      c = r;
      break;
    case 4: {
      CPointD t[3];
      triangle_corners(x, y, r, t);
      Dsp_Plot(t[0].x, t[0].y, kPenMove, dc);
      Dsp_Plot(t[1].x, t[1].y, kPenDraw, dc);
      Dsp_Plot(t[2].x, t[2].y, kPenDraw, dc);
      Dsp_Plot(t[0].x, t[0].y, kPenDraw, dc);
      m = r / 2;
      // Comes to about 0.366 r, the height at which the triangle is just as wide as the cross, so
      // the upper ends of the diagonals touch the slanted sides.
      c = std::hypot(r - kHalfSqrt3 * r, r / 2) / kSqrt2;
      break;
    }
    default:
      break;
  }
  switch (units) {
    case 0:
    case 1:
      return 0;
    case 2:
      return dsp_ten(x, y, dc);
    case 3:
      stroke(x - m, y, x + m, y);
      stroke(x, y - m, x, y + m);
      return 0;
    case 4:
      stroke(x - c, y - c, x + c, y + c);
      stroke(x - c, y + c, x + c, y - c);
      return 0;
    case 5:
      stroke(x, y - m, x, y + m);
      return 0;
    case 6:
      stroke(x - m, y, x + m, y);
      return 0;
    default:
      return -1;
  }
}

// Finds where the line from p towards q leaves the outline of the symbol at p. The sign of the
// code is dropped: Dsp_Apdlin does not draw a symbol with a negative code, but its line still
// stops at that outline. p and q must differ, since the steps below divide by their distance.
bool PlotReplay::SymbolExit(double px, double py, double size, int code, double qx, double qy,
                            double& ex, double& ey) const {
  const int shape = std::abs(code) / 10;
  const double r = size / 2;
  const double dx = qx - px, dy = qy - py;
  const double d = std::hypot(dx, dy);
  if (shape == 0) {
    ex = px;
    ey = py;
  } else if (shape == 3 || std::abs(code) == 67) {
    // The longer component decides which side is hit: r = 2 with dx = 4 and dy = 3 leaves by the
    // right side, at (2, 1.5) from the centre.
    if (std::fabs(dx) >= std::fabs(dy)) {
      ex = px + (dx >= 0 ? r : -r);
      ey = py + r * dy / std::fabs(dx);
    } else {
      ex = px + r * dx / std::fabs(dy);
      ey = py + (dy >= 0 ? r : -r);
    }
  } else if (shape == 4) {
    CPointD t[3];
    triangle_corners(px, py, r, t);
    const int edges[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (const auto& e : edges) {
      if (dcal_ktn(px, py, qx, qy, t[e[0]].x, t[e[0]].y, t[e[1]].x, t[e[1]].y, &ex, &ey) == 0) {
        return true;
      }
    }
    return false;
  } else {
    ex = px + r * dx / d;
    ey = py + r * dy / d;
  }
  return true;
}

int PlotReplay::Dsp_Apdlin(const CApdlin& a, platform::DrawContext& dc) {
  // Coinciding centres give no direction for SymbolExit to follow.
  if (std::fabs(a.x1 - a.x2) <= kSame && std::fabs(a.y1 - a.y2) <= kSame) return -1;
  if (a.code1 >= 0) Dsp_Aploff(a.x1, a.y1, a.size1, a.code1, dc);
  double sx = 0, sy = 0, ex = 0, ey = 0;
  if (!SymbolExit(a.x1, a.y1, a.size1, a.code1, a.x2, a.y2, sx, sy)) return -1;
  if (!SymbolExit(a.x2, a.y2, a.size2, a.code2, a.x1, a.y1, ex, ey)) return -1;
  // The line runs from outline to outline: two circles of size 4 at x = 0 and x = 10 are joined
  // from 2 to 8.
  Dsp_Dline(sx, sy, ex, ey, a.dash, a.gap, a.pattern, a.width, dc);
  if (a.code2 >= 0) Dsp_Aploff(a.x2, a.y2, a.size2, a.code2, dc);
  return 0;
}
