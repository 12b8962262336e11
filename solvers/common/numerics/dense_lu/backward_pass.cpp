#include "solvers/common/numerics/dense_lu/backward_pass.h"

#include <algorithm>
#include <vector>

#include "solvers/common/numerics/dense_lu/joint_sums.h"
#include "solvers/common/numerics/dense_lu/pivot_rule.h"
#include "solvers/common/numerics/dense_lu/reference_lu.h"
#include "solvers/common/numerics/dense_lu/row_operations.h"
#include "solvers/common/numerics/vector_instructions.h"

namespace solver {

using namespace pivot_rule;

namespace {

#if defined(SOLVER_X86)
// sum + row[j] b[j] for j in [first, end), in that order, as the scalar
// loop forms them: each product as mul does (the real part's difference
// as addsub's), each sum in the low two lanes of a register, the upper
// ones kept at zero.
__attribute__((target("avx2"))) cfloat row_sum_avx2(const cfloat* row, const cfloat* b, std::size_t first,
                                                    std::size_t end, const cfloat* row_above) {
  const float* rs = reinterpret_cast<const float*>(row);
  const float* bs = reinterpret_cast<const float*>(b);
  const __m128 zero = _mm_setzero_ps();
  __m128 sum = zero;
  std::size_t j = first;
  for (; j + 4 <= end; j += 4) {
    if (j % 8 < 4) __builtin_prefetch(row_above + j);
    const __m256 a = _mm256_loadu_ps(rs + 2 * j);
    const __m256 x = _mm256_loadu_ps(bs + 2 * j);
    const __m256 p = _mm256_mul_ps(a, _mm256_moveldup_ps(x));  // ar xr, ai xr
    const __m256 q = _mm256_mul_ps(a, _mm256_movehdup_ps(x));  // ar xi, ai xi
    // ar xr - ai xi, ai xr + ar xi
    const __m256 t = _mm256_addsub_ps(p, _mm256_permute_ps(q, _MM_SHUFFLE(2, 3, 0, 1)));
    const __m128 low = _mm256_castps256_ps128(t), high = _mm256_extractf128_ps(t, 1);
    sum = _mm_add_ps(sum, _mm_movelh_ps(low, zero));
    sum = _mm_add_ps(sum, _mm_movehl_ps(zero, low));
    sum = _mm_add_ps(sum, _mm_movelh_ps(high, zero));
    sum = _mm_add_ps(sum, _mm_movehl_ps(zero, high));
  }
  alignas(16) float lanes[4];
  _mm_store_ps(lanes, sum);
  cfloat s{lanes[0], lanes[1]};
  for (; j < end; ++j) {
    const cfloat t = mul(row[j], b[j]);
    s = {s.real() + t.real(), s.imag() + t.imag()};
  }
  return s;
}
#endif

}  // namespace

void backward_pass(const MatrixView& a, std::span<cfloat> b) {
#if defined(SOLVER_X86)
  if (has_avx2()) {
    const std::size_t n = a.n;
    b[n - 1] = divide(b[n - 1], a(n - 1, n - 1));
    for (std::size_t i = n - 1; i-- > 0;) {
      const cfloat* row_above = i > 0 ? &a(i - 1, 0) : &a(i, 0);
      const cfloat sum = row_sum_avx2(&a(i, 0), b.data(), i + 1, n, row_above);
      b[i] = divide(sub(b[i], sum), a(i, i));
    }
    return;
  }
#endif
  back_substitution(a, b);
}

void backward_pass(const MatrixView& a, std::span<cfloat> b, std::size_t sides) {
  if (sides == 1) {
    backward_pass(a, b);
    return;
  }
  const std::size_t n = a.n;
  for (std::size_t r = 0; r < sides; ++r) b[(n - 1) * sides + r] = divide(b[(n - 1) * sides + r], a(n - 1, n - 1));
  std::vector<cfloat> sums(sides);
  for (std::size_t i = n - 1; i-- > 0;) {
    std::fill(sums.begin(), sums.end(), cfloat{});
    add_products(sums.data(), sides, &a(i, 0), b.data(), sides, i + 1, n);
    for (std::size_t r = 0; r < sides; ++r) b[i * sides + r] = divide(sub(b[i * sides + r], sums[r]), a(i, i));
  }
}

}  // namespace solver
