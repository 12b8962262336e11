#include "solvers/common/numerics/dense_lu/row_operations.h"

#include <cstdint>

#include "solvers/common/numerics/dense_lu/pivot_rule.h"
#include "solvers/common/numerics/vector_instructions.h"

namespace solver {

using pivot_rule::cfloat;

namespace {

#if defined(SOLVER_X86)
// x u as mul forms it: (xr ur - xi ui, xr ui + xi ur), the first sum with
// the second product negated (the same value as the difference).
__attribute__((target("avx2"))) void subtract_multiple_avx2(cfloat* y, const cfloat* x, std::size_t count,
                                                            cfloat u, std::size_t& done) {
  const __m256 uu = _mm256_setr_ps(u.real(), u.imag(), u.real(), u.imag(), u.real(), u.imag(), u.real(), u.imag());
  const __m256 us = _mm256_setr_ps(u.imag(), u.real(), u.imag(), u.real(), u.imag(), u.real(), u.imag(), u.real());
  const __m256 negate_even = _mm256_castsi256_ps(_mm256_setr_epi32(INT32_MIN, 0, INT32_MIN, 0, INT32_MIN, 0, INT32_MIN, 0));
  const float* xs = reinterpret_cast<const float*>(x);
  float* ys = reinterpret_cast<float*>(y);
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m256 a = _mm256_loadu_ps(xs + 2 * i);
    const __m256 p = _mm256_mul_ps(_mm256_moveldup_ps(a), uu);  // xr ur, xr ui
    const __m256 q = _mm256_mul_ps(_mm256_movehdup_ps(a), us);  // xi ui, xi ur
    const __m256 m = _mm256_add_ps(p, _mm256_xor_ps(q, negate_even));
    _mm256_storeu_ps(ys + 2 * i, _mm256_sub_ps(_mm256_loadu_ps(ys + 2 * i), m));
  }
  done = i;
}
#endif

#if defined(__SSE2__)
void subtract_multiple_sse2(cfloat* y, const cfloat* x, std::size_t count, cfloat u, std::size_t& done) {
  const __m128 uu = _mm_set_ps(u.imag(), u.real(), u.imag(), u.real());
  const __m128 us = _mm_set_ps(u.real(), u.imag(), u.real(), u.imag());
  const __m128 negate_even = _mm_castsi128_ps(_mm_set_epi32(0, INT32_MIN, 0, INT32_MIN));
  const float* xs = reinterpret_cast<const float*>(x);
  float* ys = reinterpret_cast<float*>(y);
  std::size_t i = 0;
  for (; i + 2 <= count; i += 2) {
    const __m128 a = _mm_loadu_ps(xs + 2 * i);
    const __m128 p = _mm_mul_ps(_mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 2, 0, 0)), uu);  // xr ur, xr ui
    const __m128 q = _mm_mul_ps(_mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 3, 1, 1)), us);  // xi ui, xi ur
    const __m128 m = _mm_add_ps(p, _mm_xor_ps(q, negate_even));
    _mm_storeu_ps(ys + 2 * i, _mm_sub_ps(_mm_loadu_ps(ys + 2 * i), m));
  }
  done = i;
}
#endif

}  // namespace

void subtract_multiple(cfloat* y, const cfloat* x, std::size_t count, cfloat u) {
  std::size_t i = 0;
#if defined(SOLVER_X86)
  if (has_avx2()) subtract_multiple_avx2(y, x, count, u, i);
#endif
#if defined(__SSE2__)
  if (!has_avx2()) subtract_multiple_sse2(y, x, count, u, i);
#endif
  // The rest one by one.
  for (; i < count; ++i) y[i] = pivot_rule::sub(y[i], pivot_rule::mul(x[i], u));
}

}  // namespace solver
