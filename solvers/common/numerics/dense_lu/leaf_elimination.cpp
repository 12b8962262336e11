#include "solvers/common/numerics/dense_lu/leaf_elimination.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "solvers/common/numerics/dense_lu/pivot_rule.h"
#include "solvers/common/numerics/dense_lu/row_operations.h"
#include "solvers/common/numerics/vector_instructions.h"

namespace solver {

using namespace pivot_rule;

namespace {

// The best row among [first, end) of `column`, starting from `best` (a row
// before first): as find_pivot, the later row on equal values.
Pivot search_scalar(const cfloat* column, const float* scale, std::size_t first, std::size_t end, Pivot best) {
  for (std::size_t i = first; i < end; ++i) {
    const float value = scaled_modulus(column[i], scale[i]);
    if (value >= best.value) best = {i, value};
  }
  return best;
}


#if defined(SOLVER_X86)
// Eight rows a step. The eight lanes each keep their best row (the later
// on equal values, as each lane sees its rows in order); the best of the
// lanes is the largest value and, among equal ones, the latest row, which
// is the sequential search's choice. NaN never compares, as there.
__attribute__((target("avx2"))) Pivot search_avx2(const cfloat* column, const float* scale, std::size_t first,
                                                  std::size_t end) {
  const float* values = reinterpret_cast<const float*>(column);
  // The lanes after deinterleaving hold rows 0 1 4 5 2 3 6 7 of the step.
  const __m256i lane_rows = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
  __m256 best = _mm256_set1_ps(-1.0f);
  __m256i best_row = _mm256_set1_epi32(static_cast<int>(first));
  std::size_t i = first;
  for (; i + 8 <= end; i += 8) {
    const __m256 a = _mm256_loadu_ps(values + 2 * i);
    const __m256 b = _mm256_loadu_ps(values + 2 * i + 8);
    const __m256 re = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
    const __m256 im = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    const __m256 s = _mm256_permutevar8x32_ps(_mm256_loadu_ps(scale + i), lane_rows);
    const __m256 x = _mm256_div_ps(re, s);
    const __m256 y = _mm256_div_ps(im, s);
    const __m256 value = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(x, x), _mm256_mul_ps(y, y)));
    const __m256 better = _mm256_cmp_ps(value, best, _CMP_GE_OQ);
    const __m256i rows = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(i)), lane_rows);
    best = _mm256_blendv_ps(best, value, better);
    best_row = _mm256_castps_si256(
        _mm256_blendv_ps(_mm256_castsi256_ps(best_row), _mm256_castsi256_ps(rows), better));
  }
  alignas(32) float lane_value[8];
  alignas(32) std::int32_t lane_row[8];
  _mm256_store_ps(lane_value, best);
  _mm256_store_si256(reinterpret_cast<__m256i*>(lane_row), best_row);
  Pivot chosen{first, -1.0f};
  for (int lane = 0; lane < 8; ++lane) {
    const std::size_t row = static_cast<std::size_t>(lane_row[lane]);
    if (lane_value[lane] > chosen.value || (lane_value[lane] == chosen.value && row > chosen.row))
      chosen = {row, lane_value[lane]};
  }
  return search_scalar(column, scale, i, end, chosen);
}

// column[i] = divide(column[i], d) for i < count, four at a time: the
// real part as the sum of xr dr and xi di, the imaginary part as the sum
// of xi dr and -(xr di), each times 1 / |d|^2 as divide forms it.
__attribute__((target("avx2"))) std::size_t divide_avx2(cfloat* column, std::size_t count, cfloat d) {
  const float inv = 1.0f / (d.real() * d.real() + d.imag() * d.imag());
  const __m256 dd = _mm256_setr_ps(d.real(), d.imag(), d.real(), d.imag(), d.real(), d.imag(), d.real(), d.imag());
  const __m256 dn = _mm256_setr_ps(d.real(), -d.imag(), d.real(), -d.imag(), d.real(), -d.imag(), d.real(), -d.imag());
  const __m256 scale = _mm256_set1_ps(inv);
  float* values = reinterpret_cast<float*>(column);
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m256 a = _mm256_loadu_ps(values + 2 * i);
    const __m256 p = _mm256_mul_ps(a, dd);                                          // xr dr, xi di
    const __m256 q = _mm256_mul_ps(_mm256_permute_ps(a, _MM_SHUFFLE(2, 3, 0, 1)), dn);  // xi dr, -xr di
    const __m256 sums = _mm256_hadd_ps(p, q);  // re0 re1 im0 im1 | re2 re3 im2 im3
    _mm256_storeu_ps(values + 2 * i, _mm256_mul_ps(_mm256_permute_ps(sums, _MM_SHUFFLE(3, 1, 2, 0)), scale));
  }
  return i;
}
#endif

Pivot search_column(const cfloat* column, const float* scale, std::size_t first, std::size_t end) {
#if defined(SOLVER_X86)
  if (has_avx2()) return search_avx2(column, scale, first, end);
#endif
  return search_scalar(column, scale, first, end, {first, -1.0f});
}

void form_multipliers(cfloat* column, std::size_t count, cfloat d) {
  std::size_t i = 0;
#if defined(SOLVER_X86)
  if (has_avx2()) i = divide_avx2(column, count, d);
#endif
  for (; i < count; ++i) column[i] = divide(column[i], d);
}

}  // namespace

std::size_t eliminate_leaf(const PanelColumns& leaf, std::span<const float> scale, std::span<std::size_t> pivot_rows,
                           std::size_t steps) {
  const std::size_t rows = leaf.rows;
  for (std::size_t j = 0; j < steps; ++j) {
    cfloat* pivot_column = leaf.column(j);
    const Pivot chosen = search_column(pivot_column, scale.data(), j, rows);
    pivot_rows[j] = chosen.row;
    if (chosen.value < kThreshold) return j;
    if (chosen.row != j)
      for (std::size_t c = 0; c < leaf.width; ++c) std::swap(leaf.column(c)[j], leaf.column(c)[chosen.row]);
    const std::size_t below = rows - j - 1;
    form_multipliers(pivot_column + j + 1, below, pivot_column[j]);
    for (std::size_t c = j + 1; c < leaf.width; ++c)
      subtract_multiple(leaf.column(c) + j + 1, pivot_column + j + 1, below, leaf.column(c)[j]);
  }
  return steps;
}

}  // namespace solver
