/*
 * Solves the linear dispersion relation for wavelength and celerity, and inverts it for the depth
 * of a given celerity ratio. The setters supply the inputs; each int-returning calculation clears
 * its result first, so a refusal leaves 0 there.
 */
#include "depthcalc/cal_wave.h"

#include <cmath>

namespace {

constexpr double kLeast = 0.001;  // least period (s) and depth (m) computed
constexpr int kMaxSteps = 20;

// 1 / cosh^2 e. Beyond e = 300 the value is below 1e-260 and cosh^2
// would soon overflow, so it is taken as 0.
double sech_squared(double e) {
  if (e > 300.0) return 0.0;
  const double c = std::cosh(e);
  return 1.0 / (c * c);
}

}  // namespace

CCalWave::CCalWave() : m_dG(9.8), m_dPi(3.14159265358979), m_dTol(1e-6) {}

double CCalWave::CalC0(double t) const {
  if (t < kLeast) return 0.0;
  return m_dG * 0.5 / m_dPi * t;
}

double CCalWave::CalL0(double t) const {
  if (t < kLeast) return 0.0;
  return m_dG * 0.5 / m_dPi * t * t;
}

double CCalWave::WaveLengthAt(double h) const {
  if (m_dT < kLeast || h < kLeast) return 0.0;
  const double l0 = m_dG * m_dT * m_dT / (2.0 * m_dPi);
  double l = l0;
  for (int i = 0; i < kMaxSteps; ++i) {
    const double e = 2.0 * m_dPi * h / l;
    // Newton step on l / l0 - tanh(e), with its derivative in l as the divisor. The start is the
    // deep-water length, about 156 m for a 10 s period.
    const double step = (l / l0 - std::tanh(e)) / (e / l * sech_squared(e) + 1.0 / l0);
    l -= step;
    if (std::fabs(step / l) < m_dTol) break;
  }
  return l;
}

int CCalWave::CalL() {
  m_dL = 0.0;
  if (m_dT < kLeast || m_dWaterDepth < kLeast) return 1;
  m_dL = WaveLengthAt(m_dWaterDepth);
  return 0;
}

int CCalWave::CalC() {
  m_dC = 0.0;
  // CalL also sets m_dL, which the next line divides by.
  if (CalL() != 0) return 1;
  const double e = 2.0 * m_dPi * m_dWaterDepth / m_dL;
  m_dC = std::sqrt(std::tanh(e) * m_dG * m_dL / (2.0 * m_dPi));
  return 0;
}

int CCalWave::CalDepth(double c0) {
  m_dDepthResult = 0.0;
  if (m_dT < kLeast || m_dWaterDepth < kLeast) return 1;
  const double x = m_dRatio * c0 * 2.0 * m_dPi / (m_dG * m_dT);
  // artanh(x) is infinite at 1 and undefined beyond.
  if (!(x < 1.0)) return 1;
  // artanh(x), the value 2 pi h / L must reach: a ratio of 0.5 gives about 0.549.
  const double a = 0.5 * std::log((1.0 + x) / (1.0 - x));
  double h = m_dWaterDepth;
  double d = 0.0;
  for (int i = 0; i < kMaxSteps; ++i) {
    d = a * WaveLengthAt(h) / (2.0 * m_dPi);
    if (std::fabs(h - d) < m_dTol) break;
    h = d;
  }
  // The starting depth is overwritten, so another call goes on from here unless SetDepth is called
  // again.
  m_dWaterDepth = h;
  m_dDepthResult = d;
  return 0;
}
