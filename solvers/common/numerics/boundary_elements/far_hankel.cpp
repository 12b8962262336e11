#include "solvers/common/numerics/boundary_elements/far_hankel.h"

#include <cmath>
#include <cstdint>
#include <vector>

// The vector helpers below are inlined into their one caller in this file:
// no vector crosses a call, so the note on the ABI of vector arguments does
// not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace solver {

namespace {

// Arguments taken at once: a vector of L doubles; 8 where the processor
// has 512-bit vectors, 4 elsewhere (wider vectors on narrower hardware are
// split and spilled, and run slower than the narrow ones).
template <std::size_t L>
struct Lanes;

template <>
struct Lanes<4> {
  using Doubles = double __attribute__((vector_size(32)));
  using Floats = float __attribute__((vector_size(16)));
  using Bits = std::int64_t __attribute__((vector_size(32)));
};

template <>
struct Lanes<8> {
  using Doubles = double __attribute__((vector_size(64)));
  using Floats = float __attribute__((vector_size(32)));
  using Bits = std::int64_t __attribute__((vector_size(64)));
};

constexpr float kTwoOverPi = 0.636619772f;
constexpr float kQuarterPi = 0.785398164f;
constexpr float kThreeQuarterPi = 2.356194491f;

// Auxiliary polynomials p(y), q(y) of the asymptotic forms, y = (8 / x)^2.
template <typename Doubles>
[[gnu::always_inline]] inline Doubles p0(Doubles y) {
  return 1.0 + y * (-0.1098628627e-2 + y * (0.2734510407e-4 +
         y * (-0.2073370639e-5 + y * 0.2093887211e-6)));
}
template <typename Doubles>
[[gnu::always_inline]] inline Doubles q0_j(Doubles y) {
  return -0.1562499995e-1 + y * (0.1430488765e-3 +
         y * (-0.6911147651e-5 + y * (0.7621095161e-6 - y * 0.934935152e-7)));
}
template <typename Doubles>
[[gnu::always_inline]] inline Doubles q0_y(Doubles y) {
  return -0.1562499995e-1 + y * (0.1430488765e-3 +
         y * (-0.6911147651e-5 + y * (0.7621095161e-6 + y * (-0.934945152e-7))));
}
template <typename Doubles>
[[gnu::always_inline]] inline Doubles p1(Doubles y) {
  return 1.0 + y * (0.183105e-2 + y * (-0.3516396496e-4 +
         y * (0.2457520174e-5 + y * (-0.240337019e-6))));
}
template <typename Doubles>
[[gnu::always_inline]] inline Doubles q1(Doubles y) {
  return 0.04687499995 + y * (-0.2002690873e-3 +
         y * (0.8449199096e-5 + y * (-0.88228987e-6 + y * 0.105787412e-6)));
}

template <typename Doubles>
struct SinCos {
  Doubles c, s;
};

// x = n pi/2 + r, |r| <= pi/4, by three 33-bit parts of pi/2 (each product
// with n exact for |n| < 2^20); then the minimax polynomials of sin and cos
// on [-pi/4, pi/4] and the quadrant n mod 4.
template <typename Doubles, typename Bits>
[[gnu::always_inline]] inline SinCos<Doubles> sin_cos(Doubles x) {
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52: adding it rounds to an integer
  constexpr double kInvHalfPi = 6.36619772367581382433e-01;
  constexpr double kHalfPi1 = 1.57079632673412561417e+00;
  constexpr double kHalfPi2 = 6.07710050630396597660e-11;
  constexpr double kHalfPi3 = 2.02226624871116645580e-21;
  const Doubles shifted = x * kInvHalfPi + kShift;
  const Doubles n = shifted - kShift;
  const Bits quadrant = reinterpret_cast<Bits>(shifted) & 3;
  const Doubles r = ((x - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3;
  const Doubles z = r * r;
  const Doubles sin_r =
      r + z * r * (-1.66666666666666324348e-01 +
                   z * (8.33333333332248946124e-03 +
                        z * (-1.98412698298579493134e-04 +
                             z * (2.75573137070700676789e-06 +
                                  z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
  const Doubles cos_tail =
      z * z * (4.16666666666666019037e-02 +
               z * (-1.38888888888741095749e-03 +
                    z * (2.48015872894767294178e-05 +
                         z * (-2.75573143513906633035e-07 +
                              z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
  const Doubles half_z = 0.5 * z;
  const Doubles w = 1.0 - half_z;
  const Doubles cos_r = w + (((1.0 - w) - half_z) + cos_tail);
  // Quadrants 1 and 3 swap sine and cosine; 2 and 3 negate the sine, 1 and
  // 2 the cosine.
  const Bits swap = (quadrant & 1) != 0;
  const Doubles s = swap ? cos_r : sin_r;
  const Doubles c = swap ? sin_r : cos_r;
  return {((quadrant + 1) & 2) != 0 ? -c : c, (quadrant & 2) != 0 ? -s : s};
}

// L arguments at once (the first `count` of them, when fewer).
template <std::size_t L>
[[gnu::always_inline]] inline void far_lanes(const float* ax_in, bool order_1, FarBessel* out, std::size_t count) {
  using Doubles = typename Lanes<L>::Doubles;
  using Floats = typename Lanes<L>::Floats;
  using Bits = typename Lanes<L>::Bits;
  Floats ax;
  if (count >= L) {
    __builtin_memcpy(&ax, ax_in, sizeof ax);
  } else {
    for (std::size_t l = 0; l < L; ++l) ax[l] = l < count ? ax_in[l] : 8.0f;
  }
  const Floats z = 8.0f / ax;
  const Floats ratio = kTwoOverPi / ax;
  Floats amplitude;
  for (std::size_t l = 0; l < L; ++l) amplitude[l] = std::sqrt(ratio[l]);
  const Doubles zd = __builtin_convertvector(z, Doubles);
  const Doubles y = __builtin_convertvector(z * z, Doubles);
  const Doubles a = __builtin_convertvector(amplitude, Doubles);
  const SinCos<Doubles> t0 = sin_cos<Doubles, Bits>(__builtin_convertvector(ax - kQuarterPi, Doubles));
  const Doubles p = p0(y);
  const Floats j0 = __builtin_convertvector(a * (t0.c * p - zd * t0.s * q0_j(y)), Floats);
  const Floats y0 = __builtin_convertvector(a * (t0.s * p + zd * t0.c * q0_y(y)), Floats);
  Floats j1{}, y1{};
  if (order_1) {
    const SinCos<Doubles> t1 = sin_cos<Doubles, Bits>(__builtin_convertvector(ax - kThreeQuarterPi, Doubles));
    const Doubles p_1 = p1(y);
    const Doubles q_1 = q1(y);
    j1 = __builtin_convertvector(a * (t1.c * p_1 - zd * t1.s * q_1), Floats);
    y1 = __builtin_convertvector(a * (t1.s * p_1 + zd * t1.c * q_1), Floats);
  }
  for (std::size_t l = 0; l < count && l < L; ++l) out[l] = {j0[l], y0[l], j1[l], y1[l]};
}

// Two vectors of arguments at a time, whose chains of operations the
// processor overlaps, then what is left.
template <std::size_t L>
[[gnu::always_inline]] inline void far_row(const float* ax, std::size_t count, bool order_1, FarBessel* out) {
  std::size_t i = 0;
  for (; i + 2 * L <= count; i += 2 * L) {
    far_lanes<L>(ax + i, order_1, out + i, L);
    far_lanes<L>(ax + i + L, order_1, out + i + L, L);
  }
  for (; i < count; i += L) far_lanes<L>(ax + i, order_1, out + i, count - i);
}

// The same operations on vectors of each width, so the same values on
// every processor.
__attribute__((target("avx512f"))) void far_row_512(const float* ax, std::size_t count, bool order_1,
                                                    FarBessel* out) {
  far_row<8>(ax, count, order_1, out);
}

__attribute__((target("avx2"))) void far_row_256(const float* ax, std::size_t count, bool order_1,
                                                 FarBessel* out) {
  far_row<4>(ax, count, order_1, out);
}

void far_row_plain(const float* ax, std::size_t count, bool order_1, FarBessel* out) {
  far_row<4>(ax, count, order_1, out);
}

using FarRow = void (*)(const float*, std::size_t, bool, FarBessel*);

// The forms this processor runs, the plain one first and the widest last.
const std::vector<FarRow>& forms_of_this_processor() {
  static const std::vector<FarRow> forms = [] {
    __builtin_cpu_init();
    std::vector<FarRow> f{far_row_plain};
    if (__builtin_cpu_supports("avx2")) f.push_back(far_row_256);
    if (__builtin_cpu_supports("avx512f")) f.push_back(far_row_512);
    return f;
  }();
  return forms;
}

}  // namespace

void far_bessel(const float* ax, std::size_t count, bool order_1, FarBessel* out) {
  static const FarRow widest = forms_of_this_processor().back();
  widest(ax, count, order_1, out);
}

std::size_t far_bessel_forms() { return forms_of_this_processor().size(); }

void far_bessel_in_form(std::size_t form, const float* ax, std::size_t count, bool order_1, FarBessel* out) {
  forms_of_this_processor().at(form)(ax, count, order_1, out);
}

FarBessel far_bessel(float ax, bool order_1) {
  FarBessel out{};
  far_bessel(&ax, 1, order_1, &out);
  return out;
}

void far_sin_cos(double x, double& c, double& s) {
  using Doubles = Lanes<4>::Doubles;
  const SinCos<Doubles> t = sin_cos<Doubles, Lanes<4>::Bits>(Doubles{x, x, x, x});
  c = t.c[0];
  s = t.s[0];
}

}  // namespace solver
