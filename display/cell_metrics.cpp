/*
 * Derives drawing sizes from the mesh pitch and the scale by splitting a cell side into parts near
 * a target size, 3 pixels on the screen and 1 mm on paper.
 */
#include "display/cell_metrics.h"

#include <cmath>

namespace {

// ceil(v), raised by one when odd.
int even_ceiling(double v) {
  // 6.2 goes up to 7, which is odd, and so becomes 8; 7.2 gives 8 directly.
  const double c = std::ceil(v);
  return static_cast<int>(std::fmod(c + 0.000001, 2.0) > 0.0001 ? c + 1.0 : c);
}

constexpr int kMostSubSquares = 10;

}  // namespace

ScreenCellMetrics screen_cell_metrics_of(double meshPitch, double screenScale) {
  ScreenCellMetrics m;
  m.s = std::fabs(meshPitch * screenScale);
  m.S = even_ceiling(m.s);
  // s = 10 gives 3.33 + 0.5, cut to n = 3; q is then 3.33 raised to 4, so adjacent squares overlap
  // slightly instead of leaving gaps.
  m.n = m.s > 3.0 ? static_cast<int>(m.s / 3.0 + 0.5) : 1;
  if (m.n > kMostSubSquares) m.n = kMostSubSquares;
  if (m.n < 1) m.n = 1;
  m.q = even_ceiling(m.s / m.n);
  m.h = meshPitch / m.n;
  return m;
}

PaperCellMetrics paper_cell_metrics_of(double meshPitch, int scaleDenominator) {
  PaperCellMetrics m;
  const double N = scaleDenominator > 0 ? scaleDenominator : 1;
  m.c = std::fabs(meshPitch * 1000.0 / N);
  m.n = m.c > 1.0 ? static_cast<int>(m.c + 0.5) : 1;
  m.s = m.c / m.n;
  m.h = meshPitch / m.n;
  return m;
}
