#include "solvers/common/numerics/blocked_lu.h"

#include <cblas.h>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <vector>

#include "solvers/common/numerics/blas_threads.h"
#include "solvers/common/numerics/parallel_loop.h"
#include "solvers/common/numerics/pivot_rule.h"
#include "solvers/common/numerics/reference_lu.h"

namespace solver {

using namespace pivot_rule;

namespace {

// Columns per base case of the recursive block factorisation, eliminated
// column by column.
constexpr std::size_t kLeafColumns = 8;
// Rows of work each BLAS thread should have at least.
constexpr std::size_t kRowsPerThread = 96;
// Products inside a block over fewer columns than this run on one thread.
constexpr std::size_t kThreadedPanelColumns = 32;
// Rows each thread copies at least between the matrix and a block's panel.
constexpr std::size_t kCopyRows = 256;
// Columns each thread exchanges at a time in the rows after a block.
constexpr std::size_t kSwapColumns = 256;

const cfloat kOne{1.0f, 0.0f};
const cfloat kMinusOne{-1.0f, 0.0f};

blasint blas(std::size_t v) { return static_cast<blasint>(v); }

// Columns [k0, k1) of rows [k0, n) of the matrix, copied column by column
// so that the column operations of the block run on contiguous memory.
// Indices are those of the matrix.
class Panel {
 public:
  Panel(std::size_t k0, std::size_t k1, std::size_t n)
      : k0_(k0), k1_(k1), rows_(n - k0), data_(rows_ * (k1 - k0)) {}

  cfloat& operator()(std::size_t i, std::size_t j) { return data_[(j - k0_) * rows_ + (i - k0_)]; }
  // Column j from row k0 on: element (i, j) at column(j)[i - k0].
  cfloat* column(std::size_t j) { return &data_[(j - k0_) * rows_]; }
  std::size_t first_row() const { return k0_; }
  blasint ld() const { return blas(rows_); }

  // Copies in tiles of rows on several threads, so that the rows' pieces
  // stay in cache while each column of the tile is written.
  void load(const MatrixView& a, unsigned threads) {
    for_each_tile(a.n, threads, [&](std::size_t i, std::size_t j) { (*this)(i, j) = a(i, j); });
  }
  void store(const MatrixView& a, unsigned threads) {
    for_each_tile(a.n, threads, [&](std::size_t i, std::size_t j) { a(i, j) = (*this)(i, j); });
  }

 private:
  template <typename Copy>
  void for_each_tile(std::size_t n, unsigned threads, Copy copy) {
    constexpr std::size_t kTileRows = 32;
    parallel_chunks(
        n - k0_, 4 * kTileRows, threads,
        [&](std::size_t begin, std::size_t end) {
          for (std::size_t i0 = k0_ + begin; i0 < k0_ + end; i0 += kTileRows) {
            const std::size_t i1 = std::min(k0_ + end, i0 + kTileRows);
            for (std::size_t j = k0_; j < k1_; ++j)
              for (std::size_t i = i0; i < i1; ++i) copy(i, j);
          }
        },
        [](std::size_t) { return true; });
  }

  std::size_t k0_, k1_, rows_;
  std::vector<cfloat> data_;
};

// The column operations of the elimination, two elements at a time where
// SSE2 is there, with the same products, sums and order as mul, sub and
// divide, so that every value is the scalar one.
#if defined(__SSE2__)
const __m128 kNegateEven = _mm_castsi128_ps(_mm_set_epi32(0, INT32_MIN, 0, INT32_MIN));
const __m128 kNegateOdd = _mm_castsi128_ps(_mm_set_epi32(INT32_MIN, 0, INT32_MIN, 0));

struct PartProducts {
  __m128 real_times, imag_times;
};

// For two complex values a at `parts`: each real part times `with_real`,
// each imaginary part times `with_imag`, element by element.
PartProducts part_products(const float* parts, __m128 with_real, __m128 with_imag) {
  const __m128 a = _mm_loadu_ps(parts);
  const __m128 ar = _mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 2, 0, 0));
  const __m128 ai = _mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 3, 1, 1));
  return {_mm_mul_ps(ar, with_real), _mm_mul_ps(ai, with_imag)};
}
#endif

// x[i] = x[i] / d for i < count.
void divide_all(cfloat* x, std::size_t count, cfloat d) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const float inv = 1.0f / (d.real() * d.real() + d.imag() * d.imag());
  const __m128 dd = _mm_set_ps(d.imag(), d.real(), d.imag(), d.real());  // re, im, re, im
  const __m128 ds = _mm_set_ps(d.real(), d.imag(), d.real(), d.imag());  // im, re, im, re
  const __m128 scale = _mm_set1_ps(inv);
  float* parts = reinterpret_cast<float*>(x);
  for (; i + 2 <= count; i += 2) {
    const auto [p, q] = part_products(parts + 2 * i, dd, ds);  // (ar br, ar bi), (ai bi, ai br)
    // (ar br + ai bi, br ai - bi ar), each times 1 / |d|^2
    const __m128 v = _mm_add_ps(q, _mm_xor_ps(p, kNegateOdd));
    _mm_storeu_ps(parts + 2 * i, _mm_mul_ps(v, scale));
  }
#endif
  for (; i < count; ++i) x[i] = divide(x[i], d);
}

// y[i] = y[i] - x[i] u for i < count.
void subtract_multiple(cfloat* y, const cfloat* x, std::size_t count, cfloat u) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128 uu = _mm_set_ps(u.imag(), u.real(), u.imag(), u.real());
  const __m128 us = _mm_set_ps(u.real(), u.imag(), u.real(), u.imag());
  const float* xs = reinterpret_cast<const float*>(x);
  float* ys = reinterpret_cast<float*>(y);
  for (; i + 2 <= count; i += 2) {
    const auto [p, q] = part_products(xs + 2 * i, uu, us);  // (ar ur, ar ui), (ai ui, ai ur)
    const __m128 m = _mm_add_ps(p, _mm_xor_ps(q, kNegateEven));  // ar ur - ai ui, ar ui + ai ur
    _mm_storeu_ps(ys + 2 * i, _mm_sub_ps(_mm_loadu_ps(ys + 2 * i), m));
  }
#endif
  for (; i < count; ++i) y[i] = sub(y[i], mul(x[i], u));
}

class BlockedLu {
 public:
  BlockedLu(const MatrixView& a, std::span<std::size_t> pivot, std::span<const float> scale,
            const SolverOptions& options, SolveResult& result)
      : a_(a), n_(a.n), pivot_(pivot), scale_(scale), options_(options), result_(result) {}

  // Factorises the block of columns [k0, k1) and brings the columns after it
  // up to date. False on a matrix error.
  bool block(std::size_t k0, std::size_t k1) {
    Panel panel(k0, k1, n_);
    const unsigned copiers = thread_count(options_, n_ - k0, kCopyRows);
    panel.load(a_, copiers);
    if (!factorise_columns(panel, k0, k1 - k0)) return false;
    use_blas_threads(all_threads(k0));
    if (k1 < n_) update_trailing(panel, k0, k1);
    restore_multipliers(panel, k0, k1);
    panel.store(a_, copiers);
    return true;
  }

 private:
  // Factorises panel columns [c0, c0 + w) (rows c0 .. n - 1), all earlier
  // steps already applied to them, with whole-row exchanges inside these
  // columns.
  bool factorise_columns(Panel& p, std::size_t c0, std::size_t w) {
    if (w <= kLeafColumns) return factorise_leaf(p, c0, w);
    const std::size_t w1 = w / 2;
    const std::size_t w2 = w - w1;
    if (!factorise_columns(p, c0, w1)) return false;
    exchange_panel_rows(p, c0, c0 + w1, c0 + w1, c0 + w);
    update_panel(p, c0, w1, c0 + w1, w2);
    if (!factorise_columns(p, c0 + w1, w2)) return false;
    exchange_panel_rows(p, c0 + w1, c0 + w, c0, c0 + w1);
    return true;
  }

  // Panel columns [c0, c0 + w) step by step, rows exchanged across all of them.
  bool factorise_leaf(Panel& p, std::size_t c0, std::size_t w) {
    const std::size_t c1 = c0 + w;
    const std::size_t top = p.first_row();
    for (std::size_t k = c0; k < c1 && k + 1 < n_; ++k) {
      cfloat* column_k = p.column(k);
      const auto [pv, best] = contiguous_pivot(column_k + (k - top), k);
      pivot_[k] = pv;
      if (best < kThreshold) {
        result_.failed_step = k;
        return false;
      }
      if (pv != k)
        for (std::size_t j = c0; j < c1; ++j) std::swap(p(k, j), p(pv, j));
      const std::size_t below = k + 1 - top;
      const std::size_t end = n_ - top;
      divide_all(column_k + below, end - below, column_k[k - top]);
      for (std::size_t j = k + 1; j < c1; ++j) {
        cfloat* column_j = p.column(j);
        subtract_multiple(column_j + below, column_k + below, end - below, column_j[k - top]);
      }
    }
    return true;
  }

  // find_pivot over column k held contiguously from row k on: the scaled
  // values four at a time (the same correctly rounded operations), then the
  // choice in row order.
  Pivot contiguous_pivot(const cfloat* column, std::size_t k) {
    const std::size_t m = n_ - k;
    values_.resize(m);
    const float* scale = scale_.data() + k;
    std::size_t i = 0;
#if defined(__SSE2__)
    const float* parts = reinterpret_cast<const float*>(column);
    for (; i + 4 <= m; i += 4) {
      const __m128 s = _mm_loadu_ps(scale + i);
      const __m128 lo = _mm_div_ps(_mm_loadu_ps(parts + 2 * i), _mm_unpacklo_ps(s, s));
      const __m128 hi = _mm_div_ps(_mm_loadu_ps(parts + 2 * i + 4), _mm_unpackhi_ps(s, s));
      const __m128 lo2 = _mm_mul_ps(lo, lo);
      const __m128 hi2 = _mm_mul_ps(hi, hi);
      const __m128 re2 = _mm_shuffle_ps(lo2, hi2, _MM_SHUFFLE(2, 0, 2, 0));
      const __m128 im2 = _mm_shuffle_ps(lo2, hi2, _MM_SHUFFLE(3, 1, 3, 1));
      _mm_storeu_ps(values_.data() + i, _mm_sqrt_ps(_mm_add_ps(re2, im2)));
    }
#endif
    for (; i < m; ++i) values_[i] = scaled_modulus(column[i], scale[i]);
    Pivot best{k, -1.0f};
    for (std::size_t r = 0; r < m; ++r)
      if (values_[r] >= best.value) best = {k + r, values_[r]};
    return best;
  }

  // Applies the exchanges of steps [s0, s1) to panel columns [c0, c1).
  void exchange_panel_rows(Panel& p, std::size_t s0, std::size_t s1, std::size_t c0,
                           std::size_t c1) {
    for (std::size_t k = s0; k < s1 && k + 1 < n_; ++k) {
      const std::size_t r = pivot_[k];
      if (r != k)
        for (std::size_t j = c0; j < c1; ++j) std::swap(p(k, j), p(r, j));
    }
  }

  // Within the panel, with its factorised columns [k0, k0 + w): U12 =
  // L11^-1 A12 in rows [k0, k0 + w) and A22 -= L21 U12 below, in panel
  // columns [c, c + cw).
  void update_panel(Panel& p, std::size_t k0, std::size_t w, std::size_t c, std::size_t cw) {
    // Thin products: one thread does them better than many that must meet
    // after each.
    use_blas_threads(w >= kThreadedPanelColumns ? all_threads(k0) : 1);
    cblas_ctrsm(CblasColMajor, CblasLeft, CblasLower, CblasNoTrans, CblasUnit, blas(w), blas(cw),
                &kOne, &p(k0, k0), p.ld(), &p(k0, c), p.ld());
    const std::size_t below = n_ - (k0 + w);
    if (below == 0) return;
    cblas_cgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, blas(below), blas(cw), blas(w),
                &kMinusOne, &p(k0 + w, k0), p.ld(), &p(k0, c), p.ld(), &kOne,
                &p(k0 + w, c), p.ld());
  }

  unsigned all_threads(std::size_t k0) const {
    return thread_count(options_, n_ - k0, kRowsPerThread);
  }

  // Columns [k1, n) of the matrix with the factorised block [k0, k1):
  // exchanges, triangular solve in the block's rows, product below.
  void update_trailing(Panel& p, std::size_t k0, std::size_t k1) {
    const std::size_t columns = n_ - k1;
    parallel_chunks(
        columns, kSwapColumns, thread_count(options_, columns, kSwapColumns),
        [&](std::size_t begin, std::size_t end) {
          for (std::size_t k = k0; k < k1; ++k) {
            const std::size_t r = pivot_[k];
            if (r != k) std::swap_ranges(&a_(k, k1 + begin), &a_(k, k1 + end), &a_(r, k1 + begin));
          }
        },
        [](std::size_t) { return true; });
    const auto ld = blas(a_.ld);
    // The panel read by rows is the transpose of the block's columns.
    cblas_ctrsm(CblasRowMajor, CblasLeft, CblasUpper, CblasTrans, CblasUnit, blas(k1 - k0),
                blas(n_ - k1), &kOne, &p(k0, k0), p.ld(), &a_(k0, k1), ld);
    cblas_cgemm(CblasRowMajor, CblasTrans, CblasNoTrans, blas(n_ - k1), blas(n_ - k1),
                blas(k1 - k0), &kMinusOne, &p(k1, k0), p.ld(), &a_(k0, k1), ld, &kOne,
                &a_(k1, k1), ld);
  }

  // Undoes, in the multipliers of block [k0, k1), the exchanges of the
  // block's later steps: a multiplier stays in the row where it was formed.
  void restore_multipliers(Panel& p, std::size_t k0, std::size_t k1) {
    for (std::size_t k = k1; k-- > k0 + 1;) {
      const std::size_t r = pivot_[k];
      if (r != k)
        for (std::size_t j = k0; j < k; ++j) std::swap(p(k, j), p(r, j));
    }
  }

  const MatrixView& a_;
  const std::size_t n_;
  std::span<std::size_t> pivot_;
  std::span<const float> scale_;
  const SolverOptions& options_;
  SolveResult& result_;
  std::vector<float> values_;  // scaled values of one pivot search
};

enum class Scan { ok, matrix_error, cancelled };

// Row scan: scale of each row on entry, pivot vector reset.
Scan scan_rows(const MatrixView& a, std::span<std::size_t> pivot, std::vector<float>& scale,
               const SolverOptions& options, ProgressSink& progress, SolveResult& result) {
  const std::size_t n = a.n;
  const std::size_t rows = block_columns(options);
  const bool going_on = parallel_chunks(
      n, rows, thread_count(options, n, kRowsPerThread),
      [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) scale[i] = row_scale(a, i);
      },
      [&](std::size_t done) { return progress.report(Stage::solve_rows, percent(done, n)); });
  if (!going_on) return Scan::cancelled;
  for (std::size_t i = 0; i < n; ++i) {
    pivot[i] = i;
    if (scale[i] < kThreshold) {
      result.failed_row = i;
      return Scan::matrix_error;
    }
  }
  return Scan::ok;
}

Scan factorise(const MatrixView& a, std::span<std::size_t> pivot, ProgressSink& progress,
               const SolverOptions& options, SolveResult& result) {
  const std::size_t n = a.n;
  const std::size_t block = block_columns(options);
  std::vector<float> scale(n);
  const Scan scanned = scan_rows(a, pivot, scale, options, progress, result);
  if (scanned != Scan::ok) return scanned;
  BlockedLu lu(a, pivot, scale, options, result);
  Scan outcome = Scan::ok;
  for (std::size_t k0 = 0; k0 + 1 < n && outcome == Scan::ok; k0 += block) {
    if (!progress.report(Stage::elimination, percent(k0 + 1, n - 1)))
      outcome = Scan::cancelled;
    else if (!lu.block(k0, std::min(n, k0 + block)))
      outcome = Scan::matrix_error;
  }
  // The bar shows each block as it starts; the end of the last block ends it.
  if (outcome == Scan::ok && n > 1 && !progress.report(Stage::elimination, 100)) outcome = Scan::cancelled;
  // Stopped, OpenBLAS's workers leave the cores to what follows.
  release_blas_threads();
  if (outcome != Scan::ok) return outcome;
  if (n > 1 && scaled_modulus(a(n - 1, n - 1), scale[n - 1]) < kThreshold) {
    result.failed_step = n - 1;
    return Scan::matrix_error;
  }
  return Scan::ok;
}

// Forward pass by blocks of steps, with the sums of the reference in the
// same order: a position below the block takes the block's steps in one
// pass along its row, except that a position exchanged into the block first
// catches up with the steps before the exchange. solve_rows after each block.
class BlockedSubstitution {
 public:
  BlockedSubstitution(const MatrixView& a, std::span<cfloat> b, std::span<const std::size_t> pivot)
      : a_(a), n_(a.n), b_(b), pivot_(pivot), from_(a.n, 0) {}

  bool forward(std::size_t block, ProgressSink& progress) {
    const std::size_t steps = n_ - 1;
    for (std::size_t k0 = 0; k0 < steps; k0 += block) {
      const std::size_t k1 = std::min(steps, k0 + block);
      for (std::size_t i = k1; i < n_; ++i) from_[i] = k0;
      for (std::size_t k = k0; k < k1; ++k) step(k, k1);
      for (std::size_t i = k1; i < n_; ++i) catch_up(i, k1);
      if (!progress.report(Stage::solve_rows, percent(k1, steps))) return false;
    }
    return true;
  }

 private:
  void step(std::size_t k, std::size_t k1) {
    const std::size_t p = pivot_[k];
    if (p >= k1) {
      catch_up(p, k);
      from_[p] = k;  // it receives b[k], which has every step before k
    }
    if (p != k) std::swap(b_[k], b_[p]);
    const cfloat y = b_[k];
    for (std::size_t i = k + 1; i < k1; ++i) b_[i] = sub(b_[i], mul(a_(i, k), y));
  }

  // Applies to position i the steps from from_[i] up to `to`.
  void catch_up(std::size_t i, std::size_t to) {
    const cfloat* row = &a_(i, 0);
    cfloat v = b_[i];
    for (std::size_t k = from_[i]; k < to; ++k) v = sub(v, mul(row[k], b_[k]));
    b_[i] = v;
    from_[i] = to;
  }

  const MatrixView& a_;
  const std::size_t n_;
  std::span<cfloat> b_;
  std::span<const std::size_t> pivot_;
  std::vector<std::size_t> from_;  // first step not yet applied to each position below the block
};

// The factorisation by blocks, inside a BlasSession of the caller.
SolveResult factorise_blocks(const MatrixView& a, std::span<std::size_t> pivot, ProgressSink& progress,
                             const SolverOptions& options) {
  SolveResult result;
  const Scan f = factorise(a, pivot, progress, options, result);
  if (f == Scan::cancelled) result.cancelled = true;
  if (f == Scan::matrix_error) result.status = kMatrixError;
  return result;
}

bool substitute_blocks(const MatrixView& a, std::span<cfloat> b, std::span<const std::size_t> pivot,
                       ProgressSink& progress, const SolverOptions& options) {
  BlockedSubstitution substitution(a, b, pivot);
  if (!substitution.forward(block_columns(options), progress)) return false;
  back_substitution(a, b);
  return true;
}

// A system of one block gains nothing from blocks and BLAS.
bool one_block(const MatrixView& a, const SolverOptions& options) { return a.n <= block_columns(options); }

}  // namespace

SolveResult blocked_factorise(const MatrixView& a, std::span<std::size_t> pivot, ProgressSink& progress,
                              const SolverOptions& options) {
  if (one_block(a, options)) return reference_factorise(a, pivot, progress);
  const BlasSession session;
  return factorise_blocks(a, pivot, progress, options);
}

bool blocked_substitute(const MatrixView& a, std::span<cfloat> b, std::span<const std::size_t> pivot,
                        ProgressSink& progress, const SolverOptions& options) {
  if (one_block(a, options)) return substitute_factors(a, b, pivot, progress);
  return substitute_blocks(a, b, pivot, progress, options);
}

SolveResult blocked_complex_solve(const MatrixView& a, std::span<cfloat> b,
                                  std::span<std::size_t> pivot, int mode, ProgressSink& progress,
                                  const SolverOptions& options) {
  if (one_block(a, options)) return reference_complex_solve(a, b, pivot, mode, progress);
  const BlasSession session;
  SolveResult result;
  if (mode >= 0) {
    result = factorise_blocks(a, pivot, progress, options);
    if (result.cancelled || result.status != kSolveOk) return result;
  }
  result.cancelled = !substitute_blocks(a, b, pivot, progress, options);
  return result;
}

}  // namespace solver
