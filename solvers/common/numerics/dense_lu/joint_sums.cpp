#include "solvers/common/numerics/dense_lu/joint_sums.h"

#include <algorithm>
#include <cstdint>

#include "solvers/common/numerics/dense_lu/pivot_rule.h"
#include "solvers/common/numerics/dense_lu/row_operations.h"
#include "solvers/common/numerics/vector_instructions.h"

namespace solver {

using namespace pivot_rule;

namespace {

// Right-hand sides of one pass: four vectors of four, as many as stay in
// registers beside the operands.
constexpr std::size_t kPassSides = 16;

enum class Sign { subtract, add };

template <Sign sign>
void products_scalar(cfloat* v, std::size_t count, const cfloat* row, const cfloat* b, std::size_t stride,
                     std::size_t first, std::size_t end) {
  for (std::size_t r = 0; r < count; ++r) {
    cfloat x = v[r];
    for (std::size_t k = first; k < end; ++k) {
      const cfloat t = mul(row[k], b[k * stride + r]);
      x = sign == Sign::subtract ? sub(x, t) : cfloat{x.real() + t.real(), x.imag() + t.imag()};
    }
    v[r] = x;
  }
}

#if defined(SOLVER_X86)
// row[k] times four right-hand sides as mul forms each: ar xr - ai xi,
// ar xi + ai xr (the real part's difference as addsub's).
__attribute__((target("avx2"))) inline __m256 times(__m256 ar, __m256 ai, __m256 x) {
  return _mm256_addsub_ps(_mm256_mul_ps(ar, x), _mm256_permute_ps(_mm256_mul_ps(ai, x), _MM_SHUFFLE(2, 3, 0, 1)));
}

template <Sign sign>
__attribute__((target("avx2"))) inline __m256 combine(__m256 acc, __m256 t) {
  return sign == Sign::subtract ? _mm256_sub_ps(acc, t) : _mm256_add_ps(acc, t);
}

// `whole` vectors of four right-hand sides and, when `part`, one of the
// `last` (1 to 3) after them with the other lanes masked off (neither read
// nor written), all held in registers for the whole pass.
template <Sign sign, std::size_t whole, bool part>
__attribute__((target("avx2"))) void products_avx2(cfloat* v, std::size_t last, const cfloat* row, const cfloat* b,
                                                   std::size_t stride, std::size_t first, std::size_t end) {
  constexpr std::size_t held = whole + (part ? 1 : 0);
  alignas(32) std::int32_t lanes[8];
  for (std::size_t l = 0; l < 8; ++l) lanes[l] = l < 2 * last ? -1 : 0;
  const __m256i mask = _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes));
  float* vs = reinterpret_cast<float*>(v);
  __m256 acc[held];
  for (std::size_t g = 0; g < whole; ++g) acc[g] = _mm256_loadu_ps(vs + 8 * g);
  if constexpr (part) acc[whole] = _mm256_maskload_ps(vs + 8 * whole, mask);
  const float* bs = reinterpret_cast<const float*>(b);
  for (std::size_t k = first; k < end; ++k) {
    const __m256 ar = _mm256_set1_ps(row[k].real());
    const __m256 ai = _mm256_set1_ps(row[k].imag());
    const float* bk = bs + 2 * k * stride;
    for (std::size_t g = 0; g < whole; ++g) acc[g] = combine<sign>(acc[g], times(ar, ai, _mm256_loadu_ps(bk + 8 * g)));
    if constexpr (part)
      acc[whole] = combine<sign>(acc[whole], times(ar, ai, _mm256_maskload_ps(bk + 8 * whole, mask)));
  }
  for (std::size_t g = 0; g < whole; ++g) _mm256_storeu_ps(vs + 8 * g, acc[g]);
  if constexpr (part) _mm256_maskstore_ps(vs + 8 * whole, mask, acc[whole]);
}

// `count` (1 to kPassSides) right-hand sides in one pass.
template <Sign sign>
void products_avx2(cfloat* v, std::size_t count, const cfloat* row, const cfloat* b, std::size_t stride,
                   std::size_t first, std::size_t end) {
  const std::size_t last = count % 4;
  switch (count / 4 * 2 + (last != 0 ? 1 : 0)) {
    case 1: return products_avx2<sign, 0, true>(v, last, row, b, stride, first, end);
    case 2: return products_avx2<sign, 1, false>(v, last, row, b, stride, first, end);
    case 3: return products_avx2<sign, 1, true>(v, last, row, b, stride, first, end);
    case 4: return products_avx2<sign, 2, false>(v, last, row, b, stride, first, end);
    case 5: return products_avx2<sign, 2, true>(v, last, row, b, stride, first, end);
    case 6: return products_avx2<sign, 3, false>(v, last, row, b, stride, first, end);
    case 7: return products_avx2<sign, 3, true>(v, last, row, b, stride, first, end);
    default: return products_avx2<sign, 4, false>(v, last, row, b, stride, first, end);
  }
}
#endif

template <Sign sign>
void products(cfloat* v, std::size_t count, const cfloat* row, const cfloat* b, std::size_t stride,
              std::size_t first, std::size_t end) {
  if (count == 0) return;
#if defined(SOLVER_X86)
  if (has_avx2()) {
    // Whole passes while more than one is left, so that the last takes the
    // remainder with the masked vector.
    std::size_t r = 0;
    for (; count - r > kPassSides; r += kPassSides) products_avx2<sign>(v + r, kPassSides, row, b + r, stride, first, end);
    products_avx2<sign>(v + r, count - r, row, b + r, stride, first, end);
    return;
  }
#endif
  products_scalar<sign>(v, count, row, b, stride, first, end);
}

}  // namespace

void subtract_products(cfloat* v, std::size_t count, const cfloat* row, const cfloat* b, std::size_t stride,
                       std::size_t first, std::size_t end) {
  products<Sign::subtract>(v, count, row, b, stride, first, end);
}

void add_products(cfloat* s, std::size_t count, const cfloat* row, const cfloat* b, std::size_t stride,
                  std::size_t first, std::size_t end) {
  products<Sign::add>(s, count, row, b, stride, first, end);
}

}  // namespace solver
