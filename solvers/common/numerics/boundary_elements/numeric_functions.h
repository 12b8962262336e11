#pragma once

// Special functions of the wave solvers, in single precision: the wavelength
// of the linear dispersion relation, Bessel functions of integer order, the
// Hankel function of the first kind, a guarded arctangent and the phase of a
// complex value in degrees.

#include <complex>
#include <cstddef>

namespace solver {

// The value of pi every formula of the solvers uses.
inline constexpr float kPi = 3.1415927f;

// Wavelength L (m) of period T (s) at depth h (m), by Newton's method on
// L / L0 - tanh(2 pi h / L); pi and g as the caller passes them.
float WAVELENGTH(float period, float depth, float pi, float gravity);

float BESSELJ0(float x);
float BESSELJ1(float x);
float BESSELJN(float x, int n);  // n >= 2
float BESSELJ(float x, int n);   // n >= 0
float BESSELY0(float x);         // x > 0
float BESSELY1(float x);         // x > 0
float BESSELYN(float x, int n);  // n >= 2, x > 0
float BESSELY(float x, int n);   // n >= 0, x > 0

// J_n(x) + i Y_n(x).
std::complex<float> HANKELH1(float x, int n);

// The Hankel functions of orders 0 and 1 at one x > 0, as the element
// integrals need them together: each value equal bit for bit to HANKELH1(x, 0)
// and HANKELH1(x, 1), at a fraction of the cost of four separate Bessel
// functions (the Y of the rational forms reuses its J, the asymptotic forms
// share the amplitude and their auxiliary variable).
struct HankelOrders01 {
  std::complex<float> h0;
  std::complex<float> h1;
};
HankelOrders01 hankel_orders_0_1(float x);

// HANKELH1(x, 0) for x > 0, bit for bit, with J0 formed once.
std::complex<float> hankel_order_0(float x);

// The same for a row of arguments x[0 .. count) (all > 0) at once, each
// value equal to the one alone: those of 8 and more by the vector forms.
void hankel_order_0_many(const float* x, std::size_t count, std::complex<float>* h0);
void hankel_orders_0_1_many(const float* x, std::size_t count, HankelOrders01* h);

// arctan(a / b); for |b| below 1e-6, -pi/2 when a > 0 and +pi/2 otherwise.
float SAFEATAN(float a, float b);

// Phase of z in degrees, in (-180, 180]; 0 when both parts are below 1e-6.
float PHASEDEGREES(std::complex<float> z);

}  // namespace solver
