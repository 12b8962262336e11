/*
 * Turns a colour range into five evenly spaced levels and a value into the colour of the band it
 * falls in. Callers work out the levels once and pass them with each value, so nothing is kept
 * between calls.
 */
#include "display/colour_ramp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/results/cont_para.h"
#include "model/results/digital_map.h"

namespace {

// Bands start this much below their level. A value just under a level then gives a slightly
// negative position in the upper band, which clamped_byte brings to 0.
constexpr double kLowered = 0.0001;
constexpr platform::Rgb kMiddle{0, 255, 0};

std::uint8_t clamped_byte(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

}  // namespace

ColourLevels colour_levels_of(double r1, double r2, double dataMin, double dataMax) {
  if (r1 < 0.01 && r2 < 0.01) {
    r1 = dataMin;
    r2 = dataMax;
  }
  if (r1 > r2) std::swap(r1, r2);
  ColourLevels levels;
  for (int k = 0; k < 5; ++k) levels.L[k] = r1 + ((r2 - r1) / 4.0) * k;
  return levels;
}

ColourLevels colour_levels_of(const CContPara& para, const CDigitalMap& map, int kind) {
  const int k = kind == 0 ? 0 : 1;
  return colour_levels_of(para.GetClrR1(k), para.GetClrR2(k), map.GetMinKDH(k), map.GetMaxKDH(k));
}

platform::Rgb RtnKDHClr(double value, const ColourLevels& levels, int paper) {
  const double* L = levels.L;
  if (value < L[0] || value > L[4] || std::isnan(value))
    return paper == 0 ? platform::Rgb{0, 0, 0} : platform::Rgb{255, 255, 255};
  // Equal levels would divide by zero below.
  if (!(L[4] > L[0])) return kMiddle;
  const int band = value > L[3] - kLowered ? 4 : value > L[2] - kLowered ? 3 : value > L[1] - kLowered ? 2 : 1;
  // With levels 0 to 4, the value 0.5 lies in band 1 at t 0.5, so k is 127 and the colour {0, 127,
  // 255}.
  const double t = (value - L[band - 1]) / (L[band] - L[band - 1]);
  const double k = std::trunc(t * 255.0);
  switch (band) {
    case 1:
      return {0, clamped_byte(k), 255};
    case 2:
      return {0, 255, clamped_byte(255.0 - k)};
    case 3:
      return {clamped_byte(k), 255, 0};
    default:
      return {255, clamped_byte(255.0 - k), 0};
  }
}
