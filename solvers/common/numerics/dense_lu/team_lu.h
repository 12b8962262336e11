#pragma once

// The per-member kernels of the blocked factorisation: what one member of
// the factorising team does to the matrix and to the blocks' buffers, the
// same whichever schedule (block_schedule.h) hands the work out.

#include <cblas.h>

#include <algorithm>
#include <array>
#include <complex>
#include <cstddef>
#include <new>
#include <span>
#include <vector>

#include "solvers/common/numerics/dense_lu/column_panel.h"
#include "solvers/common/numerics/dense_lu/dense_matrix.h"
#include "solvers/common/numerics/dense_lu/pivot_rule.h"
#include "solvers/common/numerics/dense_lu/row_operations.h"
#include "solvers/common/numerics/dense_lu/untouched_entries.h"
#include "solvers/common/numerics/threading/thread_team.h"

namespace solver {

// Block `index` of the factorisation: columns [k0, k1).
struct Block {
  std::size_t index = 0, k0 = 0, k1 = 0;
};

// The factorisation by a team of threads, in blocks of columns. Each block
// is copied, its rows from its first step down, into a buffer of its own
// held column by column (two buffers used in turn), where one member
// factorises it (factorise_panel); the members copy it back into the
// matrix and bring the rest of the matrix up to date with it (exchanges and
// triangular solve in the block's rows, by pieces of columns; the product
// below, by tiles), the next block's rows into its buffer on the way.
// Every value is formed by the sequential arithmetic or by a
// single-threaded BLAS call on pieces that are the same in every run, so
// the result does not depend on timing.
class TeamLu {
 public:
  using cfloat = std::complex<float>;

  // What the members share beside the matrix: the blocks' buffers (left
  // untouched until a block is copied in) and the pivots of a block. Made
  // by the calling thread, so that no member allocates (a failed
  // allocation there could not be reported).
  struct Meeting {
    Meeting(std::size_t n, std::size_t block) : panel_pivots(block) {
      for (UntouchedEntries& panel : panels)
        if (!panel.allocate(n * block, false)) throw std::bad_alloc();
    }
    std::array<UntouchedEntries, 2> panels;
    std::vector<std::size_t> panel_pivots;
  };

  TeamLu(const MatrixView& a, std::span<std::size_t> pivot, std::span<const float> scale, Meeting& meeting,
         SolveResult& result)
      : a_(a), n_(a.n), ld_(blas(a.ld)), pivot_(pivot), scale_(scale), meeting_(meeting), result_(result) {}

  // Block `b` = [k0, k1) into its buffer, each member of `g` its own rows.
  void load_block(const TeamMember& g, const Block& b) {
    const Share rows = share_of(b.k0, n_, g.rank, g.size);
    if (!rows.empty()) copy_into_panel(a_.a, a_.ld, rows.begin, rows.end, b.k0, panel_rows(b, rows.begin));
  }

  // Rows `rows` of block `next` = [k1, k2) into its buffer, brought up to
  // date on the way with block `b` = [k0, k1) before it, whose rows' part
  // of the next block solve_block_rows has formed.
  void load_updated_rows(const Block& b, const Block& next_block, const Share& rows) {
    const std::size_t k0 = b.k0, k1 = b.k1, k2 = next_block.k1;
    const PanelColumns before = panel(b);
    const PanelColumns next = panel_rows(next_block, rows.begin);
    copy_into_panel(a_.a, a_.ld, rows.begin, rows.end, k1, next);
    cblas_cgemm(CblasColMajor, CblasNoTrans, CblasTrans, blas(rows.end - rows.begin), blas(k2 - k1), blas(k1 - k0),
                &kMinusOne, &before.at(rows.begin - k0, 0), blas(before.stride), &a_(k0, k1), ld_, &kOne, next.data,
                blas(next.stride));
  }

  // Block `b` from its buffer back into the matrix, each member of `g`
  // its own rows.
  void store_block(const TeamMember& g, const Block& b) { store_rows(b, share_of(b.k0, n_, g.rank, g.size)); }

  // Rows `rows` of block `b` from its buffer back into the matrix.
  void store_rows(const Block& b, const Share& rows) {
    if (!rows.empty()) copy_from_panel(panel_rows(b, rows.begin), a_.a, a_.ld, rows.begin, rows.end, b.k0);
  }

  // Factorises block `b` in its buffer, all earlier blocks applied to it,
  // on this member alone, exchanging rows across the block's columns.
  // False on a matrix error.
  bool factorise_block(const Block& b) {
    const std::size_t k0 = b.k0, k1 = b.k1;
    const std::size_t steps = std::min(k1, n_ - 1) - k0;
    const std::size_t done = factorise_panel(panel(b), scale_.subspan(k0), meeting_.panel_pivots, steps);
    for (std::size_t j = 0; j < std::min(steps, done + 1); ++j) pivot_[k0 + j] = k0 + meeting_.panel_pivots[j];
    if (done == steps) return true;
    result_.failed_step = k0 + done;
    return false;
  }

  // The forward substitution's steps of the factorised block `b` on `rhs`,
  // on this member alone, from the block's factors in its buffer, where
  // rows are exchanged across the block: first the block's exchanges, then
  // each step's column of multipliers. Every position takes the same
  // products and differences, in the same order, as in the forward pass
  // over the factors with the multipliers back where they were formed.
  void forward_steps(const Block& b, std::span<cfloat> rhs) const {
    const std::size_t steps = std::min(b.k1, n_ - 1) - b.k0;
    for (std::size_t k = b.k0; k < b.k0 + steps; ++k)
      if (pivot_[k] != k) std::swap(rhs[k], rhs[pivot_[k]]);
    const PanelColumns factors = panel(b);
    for (std::size_t j = 0; j < steps; ++j) {
      const std::size_t k = b.k0 + j;
      subtract_multiple(&rhs[k + 1], &factors.at(j + 1, j), n_ - k - 1, rhs[k]);
    }
  }

  // Columns `columns` brought up to date with the factorised block `b` in
  // the block's rows, on this member alone: exchanges and triangular solve,
  // the block back in the matrix.
  void solve_block_rows(const Block& b, const Share& columns) {
    exchange_rows(b.k0, b.k1, columns);
    solve_lower(b, columns);
  }

  // Rows `rows` by columns `columns` below block `b` less the product of
  // the block's factors and its rows' part of the columns
  // (solve_block_rows has formed it), on this member alone; the block is
  // back in the matrix.
  void update_tile(const Block& b, const Share& rows, const Share& columns) {
    cblas_cgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, blas(rows.end - rows.begin),
                blas(columns.end - columns.begin), blas(b.k1 - b.k0), &kMinusOne, &a_(rows.begin, b.k0), ld_,
                &a_(b.k0, columns.begin), ld_, &kOne, &a_(rows.begin, columns.begin), ld_);
  }

  // Undoes, in the member's columns of the multipliers of block [k0, k1),
  // the exchanges of the block's later steps: a multiplier stays in the row
  // where it was formed. Only once the block is back in the matrix.
  void restore_multipliers(const TeamMember& g, std::size_t k0, std::size_t k1) {
    const Share columns = share_of(k0, k1, g.rank, g.size, kColumnGranule);
    for (std::size_t k = k1; k-- > k0 + 1;) {
      const std::size_t r = pivot_[k];
      const std::size_t end = std::min(columns.end, k);
      if (r != k && columns.begin < end) std::swap_ranges(&a_(k, columns.begin), &a_(k, end), &a_(r, columns.begin));
    }
  }

  // Block `b`'s rows of the next block's columns `columns` brought up to
  // date with it, on this member alone: exchanges, and the triangular solve
  // with the block's factors in its buffer.
  void solve_next_block_rows(const Block& b, const Share& columns) {
    exchange_rows(b.k0, b.k1, columns);
    const PanelColumns factors = panel(b);
    cblas_ctrsm(CblasRowMajor, CblasLeft, CblasUpper, CblasTrans, CblasUnit, blas(b.k1 - b.k0),
                blas(columns.end - columns.begin), &kOne, factors.data, blas(factors.stride),
                &a_(b.k0, columns.begin), ld_);
  }

 private:
  // The buffer of block `b`: its rows from k0 down, column by column; the
  // blocks take the two buffers in turn.
  PanelColumns panel(const Block& b) const {
    UntouchedEntries& buffer = meeting_.panels[b.index % 2];
    return {buffer.data(), n_ - b.k0, b.k1 - b.k0, n_ - b.k0};
  }

  // The same from matrix row r on.
  PanelColumns panel_rows(const Block& b, std::size_t r) const {
    PanelColumns p = panel(b);
    p.data += r - b.k0;
    p.rows -= r - b.k0;
    return p;
  }

  // A(k0 .. k1 - 1, columns) = L^-1 A(k0 .. k1 - 1, columns), L the unit
  // lower triangle of the block, back in the matrix.
  void solve_lower(const Block& b, const Share& columns) {
    cblas_ctrsm(CblasRowMajor, CblasLeft, CblasLower, CblasNoTrans, CblasUnit, blas(b.k1 - b.k0),
                blas(columns.end - columns.begin), &kOne, &a_(b.k0, b.k0), ld_, &a_(b.k0, columns.begin), ld_);
  }

  // Applies the exchanges of steps [s0, s1) to the columns of `columns`.
  void exchange_rows(std::size_t s0, std::size_t s1, const Share& columns) {
    for (std::size_t k = s0; k < s1 && k + 1 < n_; ++k) {
      const std::size_t r = pivot_[k];
      if (r != k) std::swap_ranges(&a_(k, columns.begin), &a_(k, columns.end), &a_(r, columns.begin));
    }
  }

  static constexpr cfloat kOne{1.0f, 0.0f};
  static constexpr cfloat kMinusOne{-1.0f, 0.0f};
  static blasint blas(std::size_t v) { return static_cast<blasint>(v); }

  const MatrixView& a_;
  const std::size_t n_;
  const blasint ld_;
  std::span<std::size_t> pivot_;
  std::span<const float> scale_;
  Meeting& meeting_;
  SolveResult& result_;
};

}  // namespace solver
