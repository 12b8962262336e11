// Replay of lines with dash patterns and widths, arrows and arcs.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/plot_replay.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Points whose x and y each differ by no more than this many mm count as the same point.
constexpr double kSame = 0.001;
// The spacing of the parallel strokes of a wide line, mm.
constexpr double kStrokeStep = 0.05;
// The most chords of one arc: ten a millimetre of an arc of 1 m radius.
constexpr double kMostChords = 65536.0;
// The most dash pieces of one stroke drawn one by one from its start.
constexpr double kMostPieces = 65536.0;
// Pieces shorter than this many pixels are drawn as one line.
constexpr double kFinestPiece = 0.25;

// False for a NaN as well as an infinity, either of which would spoil the counts derived from the
// coordinates.
bool all_finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

// Pattern 1 is solid, 2 is dashes, and p above 2 puts p - 2 dots, each as long as a gap, between
// two dashes. A dashed stroke needs a length above zero, which Dsp_Dline() ensures.
void PlotReplay::Stroke(double ax, double ay, double bx, double by, double dash, double gap,
                        int pattern, platform::DrawContext& dc) {
  Dsp_Plot(ax, ay, kPenMove, dc);
  if (pattern < 2) {
    Dsp_Plot(bx, by, kPenDraw, dc);
    return;
  }
  const double length = std::hypot(bx - ax, by - ay);
  const double ux = (bx - ax) / length, uy = (by - ay) / length;
  // q is the number of gap lengths between two dashes: 1 for pattern 2, 3 for pattern 3 (gap, dot,
  // gap). m is the rounded number of dashes, at least 2, and scaling makes the stroke begin and
  // end with a whole dash. Length 100, dash 6, gap 2 and pattern 3 give m = 9 and a nominal length
  // of 54 + 48 = 102, so d is about 5.88 and g about 1.96.
  const double q = 2.0 * pattern - 3.0;
  const double m = std::max(2.0, std::floor((length + gap * q) / (dash + gap * q) + 0.5));
  const double nominal = dash * m + gap * q * (m - 1);
  const double d = dash * length / nominal, g = gap * length / nominal;
  auto piece = [&](double from, double to) {
    Dsp_Plot(ax + from * ux, ay + from * uy, kPenMove, dc);
    Dsp_Plot(ax + to * ux, ay + to * uy, kPenDraw, dc);
  };
  const ShownStretch shown = ShownPart(ax, ay, bx, by);
  if (shown.empty) return;
  // Each of the m dashes brings at most pattern - 2 dots, hence the product. A line wholly on the
  // device with few enough pieces is walked from its start.
  if (shown.from == 0.0 && shown.to == length && m * (pattern - 1.0) <= kMostPieces) {
    double t = 0.0;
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
    return;
  }
  // Only the pieces on the page; pieces finer than the pixels show as a line.
  const double period = d + g * q;
  const double pixels_per_mm = std::hypot(ScreenPosX(bx) - ScreenPosX(ax), ScreenPosY(by) - ScreenPosY(ay)) / length;
  // Written as a negation so that a NaN also takes the single line. Passing this test means d and
  // g are above zero, so the divisions by the period and by 2g below are sound.
  if (!(std::min(d, g) * pixels_per_mm >= kFinestPiece)) {
    piece(shown.from, shown.to);
    return;
  }
  auto shown_piece = [&](double from, double to) {
    if (to >= shown.from && from <= shown.to) piece(from, to);
  };
  // Jumps straight to the periods that touch the shown stretch. With d = 4, g = 2 and pattern 3
  // the period is 10, so a stretch from 25 to 47 visits i = 2 to 4. The dash from 20 to 24 is then
  // dropped by shown_piece(), while the dot from 26 to 28 is drawn.
  const double last = std::min(m - 1, std::floor(shown.to / period));
  for (double i = std::max(0.0, std::floor(shown.from / period)); i <= last; ++i) {
    const double t = i * period;
    shown_piece(t, t + d);
    if (i + 1 == m) break;
    const double dots = t + d + g;
    const double lastDot = std::min(pattern - 3.0, std::floor((shown.to - dots) / (2.0 * g)));
    for (double k = std::max(0.0, std::floor((shown.from - dots) / (2.0 * g))); k <= lastDot; ++k) {
      shown_piece(dots + 2.0 * g * k, dots + 2.0 * g * k + g);
    }
  }
}

// A wide line is a bundle of parallel strokes moved along the unit normal. Coinciding ends, and a
// dashed line shorter than 0.1 mm, return -1 before Stroke() could divide by a zero length.
int PlotReplay::Dsp_Dline(double x1, double y1, double x2, double y2, double dash, double gap,
                          int pattern, int width, platform::DrawContext& dc) {
  if (!all_finite({x1, y1, x2, y2, dash, gap})) return -1;
  if ((Outcode(ScreenPosX(x1), ScreenPosY(y1)) & Outcode(ScreenPosX(x2), ScreenPosY(y2))) != 0) {
    return 0;
  }
  if (std::fabs(x1 - x2) <= kSame && std::fabs(y1 - y2) <= kSame) return -1;
  width = std::max(width, 1);
  // Too short a dash and gap to show a pattern: the line becomes solid.
  if (dash + gap < 0.1) pattern = 1;
  const double length = std::hypot(x2 - x1, y2 - y1);
  if (pattern >= 2 && length < 0.1) return -1;
  const double nx = -(y2 - y1) / length, ny = (x2 - x1) / length;
  // Width 1 gives one stroke; width 3 gives half = 4, so nine strokes from -0.2 to 0.2 mm about
  // the line.
  const long long half = 2LL * (width - 1);
  // Strokes off the page are not drawn; a band wider than the page can
  // resolve is filled.
  const StrokeRange range = ShownStrokes(x1, y1, x2, y2, nx * kStrokeStep, ny * kStrokeStep, half);
  if (range.fill) return FillBand(x1, y1, x2, y2, nx * kStrokeStep * half, ny * kStrokeStep * half, dc);
  // An empty range has last below first, so nothing is drawn.
  for (long long k = range.first; k <= range.last; ++k) {
    const double ox = k * kStrokeStep * nx, oy = k * kStrokeStep * ny;
    // Neighbouring strokes run in opposite directions, as a plotter pen would go back and forth.
    // The dash layout is the same from either end, so the dashes of the strokes still line up.
    if ((k + half) % 2 == 0) {
      Stroke(x1 + ox, y1 + oy, x2 + ox, y2 + oy, dash, gap, pattern, dc);
    } else {
      Stroke(x2 + ox, y2 + oy, x1 + ox, y1 + oy, dash, gap, pattern, dc);
    }
  }
  return 0;
}

// Point 2 gets a head in every case, kind 10 or more adds the shaft, and 20 or more adds a head at
// point 1. Coinciding ends draw nothing, as they give no direction.
int PlotReplay::Dsp_Arohd(double x1, double y1, double x2, double y2, double length, double width,
                          int kind, platform::DrawContext& dc) {
  const double d = std::hypot(x2 - x1, y2 - y1);
  if (d <= 0.0 || (std::fabs(x1 - x2) <= kSame && std::fabs(y1 - y2) <= kSame)) return 0;
  const double ux = (x2 - x1) / d, uy = (y2 - y1) / d;
  const double nx = uy, ny = -ux;
  // Draws two barbs from the base to the tip. For a line from (0,0) to (10,0) with length 3 and
  // width 2 they start at (7,-1) and (7,1). A sign of -1 puts the base on the other side of the
  // tip, for the head at point 1.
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
  if (!all_finite({cx, cy, rx, ry, rotation, start, end})) return -1;
  const double a0 = start * kPi / 180.0, a1 = end * kPi / 180.0;
  // Ten chords a millimetre of arc, at most kMostChords.
  const int m = static_cast<int>(std::clamp(std::floor(std::fabs(a1 - a0) * std::max(rx, ry) * 10.0), 8.0, kMostChords));
  const double c = std::cos(rotation * kPi / 180.0), s = std::sin(rotation * kPi / 180.0);
  for (int k = 0; k <= m; ++k) {
    const double t = a0 + k * (a1 - a0) / m;
    const double ex = rx * std::cos(t), ey = ry * std::sin(t);
    const double x = cx + c * ex - s * ey, y = cy + s * ex + c * ey;
    // With kPenDraw the arc is joined to the present pen position by a line; any other mode first
    // moves to its start.
    Dsp_Plot(x, y, k == 0 && penMode != kPenDraw ? kPenMove : kPenDraw, dc);
  }
  return 0;
}

// The angles are passed on as they are, so an end below the start runs the arc backwards.
int PlotReplay::s_gcir(double xc, double yc, double radius, double start, double end, int /*mode*/,
                       platform::DrawContext& dc) {
  return Dsp_Delips(xc, yc, radius, radius, 0.0, start, end, kPenMove, dc);
}

// The arc is drawn with growing angle, so a direction other than 1 swaps the ends. The radius is
// the mean of both ends' distances from the centre, which evens out a small mismatch.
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
  // Makes the sweep positive: a start of 270 and an end of 90 become 270 to 450. Equal angles give
  // a full circle.
  if (a0 >= a1) a1 += 360.0;
  Dsp_Delips(xc, yc, radius, radius, 0.0, a0, a1, kPenMove, dc);
  const double t = a1 * kPi / 180.0;
  // The last chords may have been too short for Dsp_Plot() to advance the pen, so it is moved to
  // the exact end of the arc for whatever draws next.
  return Dsp_Plot(xc + radius * std::cos(t), yc + radius * std::sin(t), kPenMove, dc);
}
