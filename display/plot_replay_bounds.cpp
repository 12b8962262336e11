// Bounds of the replay's work: what of a line, a wide line's strokes and its
// band lie on the device.
#include <algorithm>
#include <cmath>
#include <vector>

#include "display/plot_replay.h"
#include "model/numbers/whole_numbers.h"

namespace {

// Pixels around the device that still count as on it (pen widths, rounding).
constexpr double kBorder = 4.0;

struct Px2 {
  double x, y;
};

// The polygon's part on the side of one edge (Sutherland-Hodgman).
std::vector<Px2> clip_edge(const std::vector<Px2>& in, bool (*inside)(const Px2&, double), double limit,
                          Px2 (*cross)(const Px2&, const Px2&, double)) {
  std::vector<Px2> out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Px2& a = in[i];
    const Px2& b = in[(i + 1) % in.size()];
    const bool ia = inside(a, limit), ib = inside(b, limit);
    if (ia) out.push_back(a);
    if (ia != ib) out.push_back(cross(a, b, limit));
  }
  return out;
}

Px2 cross_x(const Px2& a, const Px2& b, double x) { return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }
Px2 cross_y(const Px2& a, const Px2& b, double y) { return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }

}  // namespace

PlotReplay::ShownStretch PlotReplay::ShownPart(double ax, double ay, double bx, double by) const {
  const double length = std::hypot(bx - ax, by - ay);
  const double px = ScreenPosX(ax), py = ScreenPosY(ay);
  const double dx = ScreenPosX(bx) - px, dy = ScreenPosY(by) - py;
  // Liang-Barsky over the device rectangle and its border.
  double lo = 0.0, hi = 1.0;
  auto side = [&](double p, double q) {
    if (p == 0.0) return q >= 0.0;
    const double r = q / p;
    if (p < 0.0) {
      lo = std::max(lo, r);
    } else {
      hi = std::min(hi, r);
    }
    return lo <= hi;
  };
  const bool shown = side(-dx, px - (m_rcDevice.left - kBorder)) && side(dx, (m_rcDevice.right + kBorder) - px) &&
                     side(-dy, py - (m_rcDevice.top - kBorder)) && side(dy, (m_rcDevice.bottom + kBorder) - py);
  if (!shown) return {};
  return {false, lo * length, hi * length};
}

PlotReplay::StrokeRange PlotReplay::ShownStrokes(double x1, double y1, double x2, double y2, double sx,
                                                 double sy, long long half) const {
  // In pixels: the distance of stroke k from the device's centre along the
  // line's normal is s0 + k e; it can reach the device while that is within
  // the device's half diagonal.
  const double dx = ScreenPosX(x2) - ScreenPosX(x1), dy = ScreenPosY(y2) - ScreenPosY(y1);
  const double d = std::hypot(dx, dy);
  StrokeRange all{false, -half, half};
  if (!(d > 0.0)) return all;
  const double nx = -dy / d, ny = dx / d;
  const double cx = (m_rcDevice.left + m_rcDevice.right) / 2.0, cy = (m_rcDevice.top + m_rcDevice.bottom) / 2.0;
  const double radius = std::hypot(m_rcDevice.width(), m_rcDevice.height()) / 2.0 + kBorder;
  const double s0 = nx * (ScreenPosX(x1) - cx) + ny * (ScreenPosY(y1) - cy);
  const double e = nx * (ScreenPosX(x1 + sx) - ScreenPosX(x1)) + ny * (ScreenPosY(y1 + sy) - ScreenPosY(y1));
  if (!(std::fabs(e) > 0.0)) return all;
  const double a = (-radius - s0) / e, b = (radius - s0) / e;
  const double lo = std::max(std::ceil(std::min(a, b)), static_cast<double>(-half));
  const double hi = std::min(std::floor(std::max(a, b)), static_cast<double>(half));
  StrokeRange range{false, static_cast<long long>(lo), static_cast<long long>(hi)};
  if (lo > hi) return StrokeRange{};
  // More strokes on the page than it has pixels across: a fill.
  range.fill = hi - lo + 1.0 > 2.0 * radius + 1.0;
  return range;
}

int PlotReplay::FillBand(double x1, double y1, double x2, double y2, double hx, double hy,
                         platform::DrawContext& dc) {
  std::vector<Px2> band = {{ScreenPosX(x1 + hx), ScreenPosY(y1 + hy)},
                           {ScreenPosX(x2 + hx), ScreenPosY(y2 + hy)},
                           {ScreenPosX(x2 - hx), ScreenPosY(y2 - hy)},
                           {ScreenPosX(x1 - hx), ScreenPosY(y1 - hy)}};
  const double left = m_rcDevice.left - kBorder, right = m_rcDevice.right + kBorder;
  const double top = m_rcDevice.top - kBorder, bottom = m_rcDevice.bottom + kBorder;
  band = clip_edge(band, [](const Px2& p, double l) { return p.x >= l; }, left, cross_x);
  band = clip_edge(band, [](const Px2& p, double l) { return p.x <= l; }, right, cross_x);
  band = clip_edge(band, [](const Px2& p, double l) { return p.y >= l; }, top, cross_y);
  band = clip_edge(band, [](const Px2& p, double l) { return p.y <= l; }, bottom, cross_y);
  if (band.size() < 3) return 0;
  std::vector<platform::Point> corners;
  for (const Px2& p : band) corners.push_back({rounded_int(p.x), rounded_int(p.y)});
  const platform::Brush previous = dc.select_brush(platform::Brush::solid(dc.pen().colour));
  dc.polygon(corners);
  dc.select_brush(previous);
  return 0;
}
