/*
 * Evaluates wave formulas on plain doubles, with no state kept between calls. The wavelength
 * solver stands alone, while the band-period routine relies on the error function for the edges of
 * each band.
 */
#include "model/numbers/wave_formulas.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kGravity = 9.8;
constexpr int kMaxNewtonSteps = 200;
}  // namespace

double cal_hlen(double T, double h) {
  // The negated tests refuse NaN as well as zero and negative input.
  if (!(T > 0.0) || !(h > 0.0)) return 0.0;
  const double two_pi = 2.0 * std::numbers::pi;
  const double l0 = kGravity * T * T / two_pi;
  double l = l0;
  for (int step = 0; step < kMaxNewtonSteps; ++step) {
    const double k = two_pi * h / l;
    const double f = l / l0 - std::tanh(k);
    const double cosh_k = std::cosh(k);
    // Exact derivative of f with respect to l; k itself depends on l, which gives the second term
    // its plus sign.
    const double df = 1.0 / l0 + k / (l * cosh_k * cosh_k);
    const double delta = f / df;
    l = l - delta;
    // Negated so that a NaN ratio also ends the loop instead of running through the remaining
    // steps.
    if (!(std::fabs(delta / l) > 1e-6)) break;
  }
  // Far outside any harbour's range (depth a tiny fraction of the deep-water
  // length) the iteration can leave the positive numbers; report that as no
  // wavelength rather than as a number.
  if (!std::isfinite(l) || l < 0.0) return 0.0;
  return l;
}

int cal_wt(int N, double T, double* shortest) {
  *shortest = 99999.9;
  const double n = N;
  for (int i = 1; i <= N; ++i) {
    // For i = 1 the lower edge lies at infinity, where erf is 1, so its half is written directly
    // as 0.5.
    const double p_before = i == 1 ? 0.5 : cal_erf(std::sqrt(std::log(n / (i - 1)))) / 2.0;
    const double p_here = cal_erf(std::sqrt(std::log(n / i))) / 2.0;
    const double f = std::sqrt(2.912 * n * (p_before - p_here)) / (0.9 * T);
    const double period = 1.0 / f;
    if (period < *shortest) *shortest = period;
  }
  return 0;
}

double cal_erf(double x) {
  constexpr double p = 0.3275911;
  constexpr double a1 = 0.254829592;
  constexpr double a2 = -0.284496736;
  constexpr double a3 = 1.421413741;
  constexpr double a4 = -1.453152027;
  constexpr double a5 = 1.061405429;
  const double t = 1.0 / (1.0 + p * x);
  const double poly = a1 * t + a2 * t * t + a3 * t * t * t + a4 * t * t * t * t + a5 * t * t * t * t * t;
  return 1.0 - poly * std::exp(-x * x);
}
