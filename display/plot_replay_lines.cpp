// Replay of lines with dash patterns and widths, arrows and arcs.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/plot_replay.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSame = 0.001;
// The spacing of the parallel strokes of a wide line, mm.
constexpr double kStrokeStep = 0.05;

}  // namespace

void PlotReplay::Stroke(double ax, double ay, double bx, double by, double dash, double gap,
                        int pattern, platform::DrawContext& dc) {
  Dsp_Plot(ax, ay, 3, dc);
  if (pattern < 2) {
    Dsp_Plot(bx, by, 2, dc);
    return;
  }
  const double length = std::hypot(bx - ax, by - ay);
  const double ux = (bx - ax) / length, uy = (by - ay) / length;
  const double q = 2.0 * pattern - 3.0;
  const int m = std::max(2, static_cast<int>((length + gap * q) / (dash + gap * q) + 0.5));
  const double nominal = dash * m + gap * q * (m - 1);
  const double d = dash * length / nominal, g = gap * length / nominal;
  double t = 0.0;
  auto piece = [&](double from, double to) {
    Dsp_Plot(ax + from * ux, ay + from * uy, 3, dc);
    Dsp_Plot(ax + to * ux, ay + to * uy, 2, dc);
  };
  for (int i = 0; i < m; ++i) {
    piece(t, t + d);
    t += d;
    if (i + 1 == m) break;
    t += g;
    for (int k = 0; k < pattern - 2; ++k) {
      piece(t, t + g);
      t += 2.0 * g;
    }
  }
}

int PlotReplay::Dsp_Dline(double x1, double y1, double x2, double y2, double dash, double gap,
                          int pattern, int width, platform::DrawContext& dc) {
  if ((Outcode(ScreenPosX(x1), ScreenPosY(y1)) & Outcode(ScreenPosX(x2), ScreenPosY(y2))) != 0) {
    return 0;
  }
  if (std::fabs(x1 - x2) <= kSame && std::fabs(y1 - y2) <= kSame) return -1;
  width = std::max(width, 1);
  if (dash + gap < 0.1) pattern = 1;
  const double length = std::hypot(x2 - x1, y2 - y1);
  if (pattern >= 2 && length < 0.1) return -1;
  const double nx = -(y2 - y1) / length, ny = (x2 - x1) / length;
  const int half = 2 * (width - 1);
  for (int k = -half; k <= half; ++k) {
    const double ox = k * kStrokeStep * nx, oy = k * kStrokeStep * ny;
    if ((k + half) % 2 == 0) {
      Stroke(x1 + ox, y1 + oy, x2 + ox, y2 + oy, dash, gap, pattern, dc);
    } else {
      Stroke(x2 + ox, y2 + oy, x1 + ox, y1 + oy, dash, gap, pattern, dc);
    }
  }
  return 0;
}

int PlotReplay::Dsp_Arohd(double x1, double y1, double x2, double y2, double length, double width,
                          int kind, platform::DrawContext& dc) {
  const double d = std::hypot(x2 - x1, y2 - y1);
  if (d <= 0.0 || (std::fabs(x1 - x2) <= kSame && std::fabs(y1 - y2) <= kSame)) return 0;
  const double ux = (x2 - x1) / d, uy = (y2 - y1) / d;
  const double nx = uy, ny = -ux;
  auto head = [&](double px, double py, double sign) {
    const double bx = px - sign * ux * length, by = py - sign * uy * length;
    Dsp_Dline(bx + nx * width / 2, by + ny * width / 2, px, py, 1.0, 0.0, 1, 1, dc);
    Dsp_Dline(bx - nx * width / 2, by - ny * width / 2, px, py, 1.0, 0.0, 1, 1, dc);
  };
  head(x2, y2, 1.0);
  if (kind >= 10) Dsp_Dline(x1, y1, x2, y2, 1.0, 0.0, 1, 1, dc);
  if (kind >= 20) head(x1, y1, -1.0);
  return 0;
}

int PlotReplay::Dsp_Delips(double cx, double cy, double rx, double ry, double rotation,
                           double start, double end, int penMode, platform::DrawContext& dc) {
  const double a0 = start * kPi / 180.0, a1 = end * kPi / 180.0;
  const int m = std::max(8, static_cast<int>(std::fabs(a1 - a0) * std::max(rx, ry) * 10.0));
  const double c = std::cos(rotation * kPi / 180.0), s = std::sin(rotation * kPi / 180.0);
  for (int k = 0; k <= m; ++k) {
    const double t = a0 + k * (a1 - a0) / m;
    const double ex = rx * std::cos(t), ey = ry * std::sin(t);
    const double x = cx + c * ex - s * ey, y = cy + s * ex + c * ey;
    Dsp_Plot(x, y, k == 0 && penMode != 2 ? 3 : 2, dc);
  }
  return 0;
}

int PlotReplay::s_gcir(double xc, double yc, double radius, double start, double end, int /*mode*/,
                       platform::DrawContext& dc) {
  return Dsp_Delips(xc, yc, radius, radius, 0.0, start, end, 3, dc);
}

int PlotReplay::Dsp_Gcir(double xs, double ys, double xc, double yc, double xe, double ye,
                         int direction, platform::DrawContext& dc) {
  if (direction != 1) {
    std::swap(xs, xe);
    std::swap(ys, ye);
  }
  const double radius = (std::hypot(xs - xc, ys - yc) + std::hypot(xe - xc, ye - yc)) / 2.0;
  auto angle = [&](double x, double y) {
    if (std::fabs(x - xc) <= kSame && std::fabs(y - yc) <= kSame) return 0.0;
    double a = std::atan2(y - yc, x - xc) * 180.0 / kPi;
    if (a < 0.0) a += 360.0;
    return a;
  };
  const double a0 = angle(xs, ys);
  double a1 = angle(xe, ye);
  if (a0 >= a1) a1 += 360.0;
  Dsp_Delips(xc, yc, radius, radius, 0.0, a0, a1, 3, dc);
  const double t = a1 * kPi / 180.0;
  return Dsp_Plot(xc + radius * std::cos(t), yc + radius * std::sin(t), 3, dc);
}
