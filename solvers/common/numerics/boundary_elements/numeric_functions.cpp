/*
 * Finds a wavelength by iteration and evaluates Bessel and Hankel functions in float. Orders 0 and
 * 1 split at 8: below it a rational form worked in double, with a logarithm added for Y, and from
 * 8 on far_bessel. Higher orders come from those two by recurrence. The combined and array Hankel
 * functions go through the same small-argument helpers as the single ones, with the same roundings
 * in the same places, so a change to one path has to be made in the other. No state is kept
 * between calls.
 */
#include "solvers/common/numerics/boundary_elements/numeric_functions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "solvers/common/numerics/boundary_elements/far_hankel.h"

namespace solver {

namespace {

constexpr float kTwoOverPi = 0.636619772f;

}  // namespace

// Newton's method from the deep-water length l0, the value the dispersion relation tends to when
// the depth is large. There tanh(x) is 1, so f is 0 at l0 and the first step already ends the
// loop.
float WAVELENGTH(float period, float depth, float pi, float gravity) {
  const float l0 = gravity * period * period / (2.0f * pi);
  float l = l0;
  for (;;) {
    const float x = 2.0f * pi * depth / l;
    const float f = l / l0 - std::tanh(x);
    const float c = std::cosh(x);
    // Derivative of f with respect to l. The second term is positive because x falls as l grows.
    // If c * c overflows to infinity in deep water, that term becomes 0 and fp stays finite.
    const float fp = 1.0f / l0 + x / (l * (c * c));
    const float dl = f / fp;
    l = l - dl;
    // The test is negated because a comparison with NaN is false: written as a plain "<=" exit, a
    // NaN step would loop forever.
    if (!(std::fabs(dl / l) > 1e-5f)) break;  // converged, or not a number
  }
  return l;
}

namespace {

// The rational forms P(y) / Q(y) below 8, y = x^2 (J1 and Y1 with the factor x).
double j0_ratio(double y) {
  // Horner form, innermost coefficient first. At y = 0 the quotient is 57568490574 / 57568490411,
  // about 1 + 3e-9, which rounds to exactly 1 in float.
  const double a1 = 57568490574.0 + y * (-13362590354.0 + y * (651619640.7 +
                    y * (-11214424.18 + y * (77392.33017 + y * (-184.9052456)))));
  const double a2 = 57568490411.0 + y * (1029532985.0 + y * (9494680.718 +
                    y * (59272.64853 + y * (267.8532712 + y * 1.0))));
  return a1 / a2;
}

// The factor x makes the result odd, so a negative x needs no sign handling here.
double j1_ratio(float x, double y) {
  const double a1 = x * (72362614232.0 + y * (-7895059235.0 + y * (242396853.1 +
                    y * (-2972611.439 + y * (15704.48260 + y * (-30.16036606))))));
  const double a2 = 144725228442.0 + y * (2300535178.0 + y * (18583304.74 +
                    y * (99447.43394 + y * (376.9991397 + y * 1.0))));
  return a1 / a2;
}

double y0_ratio(double y) {
  const double a1 = -2957821389.0 + y * (7062834065.0 + y * (-512359803.6 +
                    y * (10879881.29 + y * (-86327.92757 + y * 228.4622733))));
  const double a2 = 40076544269.0 + y * (745249964.8 + y * (7189466.438 +
                    y * (47447.26470 + y * (226.1030244 + y * 1.0))));
  return a1 / a2;
}

double y1_ratio(float x, double y) {
  const double a1 = x * (-0.4900604943e13 + y * (0.1275274390e13 +
                    y * (-0.5153438139e11 + y * (0.7349264551e9 +
                    y * (-0.4237922726e7 + y * 0.8511937935e4)))));
  const double a2 = 0.2499580570e14 + y * (0.4244419664e12 +
                    y * (0.3733650367e10 + y * (0.2245904002e8 +
                    y * (0.1020426050e6 + y * (0.3549632885e3 + y)))));
  return a1 / a2;
}

// Y0 and Y1 below 8 from their J and the logarithm of x.
float y0_small(float x, float j0, double log_x) {
  // The square is taken in float and only then widened, as in the J functions. Squaring in double
  // would change the last bits and break the equality between the single and combined forms.
  return static_cast<float>(y0_ratio(static_cast<double>(x * x)) + kTwoOverPi * j0 * log_x);
}

// The 1 / x term carries the pole of Y1 at 0, which the rational part, having x as a factor,
// cannot supply.
float y1_small(float x, float j1, double log_x) {
  const double xd = x;
  return static_cast<float>(y1_ratio(x, static_cast<double>(x * x)) +
                            kTwoOverPi * (j1 * log_x - 1.0 / xd));
}

}  // namespace

float BESSELJ0(float x) {
  const float ax = std::fabs(x);
  if (ax < 8.0f) return static_cast<float>(j0_ratio(static_cast<double>(x * x)));
  return far_bessel(ax, false).j0;
}

float BESSELJ1(float x) {
  const float ax = std::fabs(x);
  if (ax < 8.0f) return static_cast<float>(j1_ratio(x, static_cast<double>(x * x)));
  // far_bessel is given |x|, so the sign of the odd function J1 is put back afterwards.
  const float j = far_bessel(ax, true).j1;
  return x < 0.0f ? -j : j;
}

float BESSELY0(float x) {
  if (x < 8.0f) return y0_small(x, BESSELJ0(x), std::log(static_cast<double>(x)));
  return far_bessel(x, false).y0;
}

float BESSELY1(float x) {
  if (x < 8.0f) return y1_small(x, BESSELJ1(x), std::log(static_cast<double>(x)));
  return far_bessel(x, true).y1;
}

// Picks the direction of the recurrence J(j+1) = (2j / x) J(j) - J(j-1) by stability: upward while
// |x| exceeds n, downward otherwise, where going up would magnify rounding errors.
float BESSELJN(float x, int n) {
  const float ax = std::fabs(x);
  float ans = 0.0f;
  // J_n tends to 0 here for n >= 2, and the return keeps 2 / ax from being formed with ax = 0.
  if (ax < 1e-7f) return 0.0f;
  if (ax > static_cast<float>(n)) {
    const float tox = 2.0f / ax;
    float bjm = BESSELJ0(ax);
    float bj = BESSELJ1(ax);
    // For n = 2 and x = 5 this runs once: 0.4 * J1(5) - J0(5) = 0.4 * (-0.3276) + 0.1776, about
    // 0.0466.
    for (int j = 1; j < n; ++j) {
      const float bjp = static_cast<float>(j) * tox * bj - bjm;
      bjm = bj;
      bj = bjp;
    }
    ans = bj;
  } else {
    const float tox = 2.0f / ax;
    // Even starting order well above n, so that the arbitrary start values 0 and 1 have died out
    // by order n. For n = 2, sqrt(80) is cut to 8 and m = 2 * (10 / 2) = 10.
    const int m = 2 * ((n + static_cast<int>(std::sqrt(40.0f * static_cast<float>(n)))) / 2);
    bool alternate = false;
    float bjp = 0.0f;
    float sum = 0.0f;
    float bj = 1.0f;
    for (int j = m; j > 0; --j) {
      const float bjm = static_cast<float>(j) * tox * bj - bjp;
      bjp = bj;
      bj = bjm;
      // The unscaled values grow on the way down. All four are scaled together, since only their
      // ratios matter until the final division.
      if (std::fabs(bj) > 1e10f) {
        bj *= 1e-10f;
        bjp *= 1e-10f;
        ans *= 1e-10f;
        sum *= 1e-10f;
      }
      // After the step bj has order j - 1. Because m is even, skipping the first step and then
      // every other one adds just the even orders, ending with order 0.
      if (alternate) sum += bj;
      alternate = !alternate;
      // bjp now holds order j, so this takes the still unscaled J_n.
      if (j == n) ans = bjp;
    }
    // Normalises by J0 + 2 J2 + 2 J4 + ... = 1. The sum holds J0 once, so doubling it counts J0
    // twice and one bj is taken off.
    sum = 2.0f * sum - bj;
    ans /= sum;
  }
  return (x < 0.0f && (n & 1) != 0) ? -ans : ans;
}

float BESSELYN(float x, int n) {
  const float tox = 2.0f / x;
  float by = BESSELY1(x);
  float bym = BESSELY0(x);
  // Upward recurrence serves for every x > 0, as Y_n is the dominant solution and errors do not
  // outgrow it.
  for (int j = 1; j < n; ++j) {
    const float byp = static_cast<float>(j) * tox * by - bym;
    bym = by;
    by = byp;
  }
  return by;
}

float BESSELJ(float x, int n) {
  if (n == 0) return BESSELJ0(x);
  if (n == 1) return BESSELJ1(x);
  return BESSELJN(x, n);
}

float BESSELY(float x, int n) {
  if (n == 0) return BESSELY0(x);
  if (n == 1) return BESSELY1(x);
  return BESSELYN(x, n);
}

std::complex<float> HANKELH1(float x, int n) { return {BESSELJ(x, n), BESSELY(x, n)}; }

namespace {

// Below 8: the rational forms, Y from its J and one logarithm.
std::complex<float> near_order_0(float x) {
  // J0 is rounded to float before Y0 uses it, just as BESSELY0 receives it from BESSELJ0; keeping
  // the double would alter Y0.
  const float j0 = static_cast<float>(j0_ratio(static_cast<double>(x * x)));
  return {j0, y0_small(x, j0, std::log(static_cast<double>(x)))};
}

HankelOrders01 near_orders_0_1(float x) {
  const double y = static_cast<double>(x * x);
  const double log_x = std::log(static_cast<double>(x));
  const float j0 = static_cast<float>(j0_ratio(y));
  const float j1 = static_cast<float>(j1_ratio(x, y));
  return {{j0, y0_small(x, j0, log_x)}, {j1, y1_small(x, j1, log_x)}};
}

// Arguments of a row taken in pieces: those of 8 and more gathered for the
// vector forms, the others one at a time.
constexpr std::size_t kPiece = 64;

// Works in pieces of kPiece so that the buffers have a fixed size on the stack: 150 arguments make
// pieces of 64, 64 and 22. near(i) writes its result at once, while far arguments are packed
// together and stored after the vector call. order_1 must be true when store reads j1 or y1.
template <typename Near, typename Store>
void hankel_many(const float* x, std::size_t count, bool order_1, Near near, Store store) {
  float far_x[kPiece];
  std::size_t far_at[kPiece];
  FarBessel far[kPiece];
  for (std::size_t first = 0; first < count; first += kPiece) {
    const std::size_t end = std::min(count, first + kPiece);
    std::size_t far_count = 0;
    for (std::size_t i = first; i < end; ++i) {
      if (x[i] < 8.0f) {
        near(i);
      } else {
        far_x[far_count] = x[i];
        // Remembers the original position, because packing loses it and store must write there.
        far_at[far_count++] = i;
      }
    }
    far_bessel(far_x, far_count, order_1, far);
    for (std::size_t f = 0; f < far_count; ++f) store(far_at[f], far[f]);
  }
}

}  // namespace

std::complex<float> hankel_order_0(float x) {
  if (x < 8.0f) return near_order_0(x);
  const FarBessel f = far_bessel(x, false);
  return {f.j0, f.y0};
}

HankelOrders01 hankel_orders_0_1(float x) {
  if (x < 8.0f) return near_orders_0_1(x);
  const FarBessel f = far_bessel(x, true);
  return {{f.j0, f.y0}, {f.j1, f.y1}};
}

void hankel_order_0_many(const float* x, std::size_t count, std::complex<float>* h0) {
  hankel_many(
      x, count, false, [&](std::size_t i) { h0[i] = near_order_0(x[i]); },
      [&](std::size_t i, const FarBessel& f) { h0[i] = {f.j0, f.y0}; });
}

void hankel_orders_0_1_many(const float* x, std::size_t count, HankelOrders01* h) {
  hankel_many(
      x, count, true, [&](std::size_t i) { h[i] = near_orders_0_1(x[i]); },
      [&](std::size_t i, const FarBessel& f) { h[i] = {{f.j0, f.y0}, {f.j1, f.y1}}; });
}

float SAFEATAN(float a, float b) {
  if (std::fabs(b) - 1e-6f < 0.0f) return a > 0.0f ? -1.5707964f : 1.5707964f;
  return std::atan(a / b);
}

float PHASEDEGREES(std::complex<float> z) {
  // Both parts must be tiny: a value such as 0.001 i still has a phase of about 90 degrees.
  if (std::fabs(z.real()) - 1e-6f < 0.0f && std::fabs(z.imag()) - 1e-6f < 0.0f) return 0.0f;
  // The divisor is slightly larger than the float pi that atan2 returns for a negative real z, so
  // that case comes out just under 180.
  return std::atan2(z.imag(), z.real()) * 180.0f / 3.141593f;
}

}  // namespace solver
