#include "solvers/common/numerics/blocked_lu.h"

#include <cblas.h>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

#include "solvers/common/numerics/blas_threads.h"
#include "solvers/common/numerics/blocked_substitution.h"
#include "solvers/common/numerics/parallel_loop.h"
#include "solvers/common/numerics/pivot_rule.h"
#include "solvers/common/numerics/reference_lu.h"
#include "solvers/common/numerics/thread_team.h"

namespace solver {

using namespace pivot_rule;

namespace {

// Columns per base case of the recursive block factorisation, eliminated
// column by column (one cache line of a row).
constexpr std::size_t kLeafColumns = 8;
// Rows of work each thread should have at least.
constexpr std::size_t kRowsPerThread = 96;
// Rows of the matrix per member of the factorising team. The members meet
// at every column of a block; on a shared or virtual machine a member that
// loses its processor stalls every meeting, so a small system takes a
// small team (order 1,000: four members; 4,000 and more: every core).
constexpr std::size_t kRowsPerTeamMember = 250;
// Columns between the bounds of the members' shares of columns: whole cache
// lines, so that no two members write into one.
constexpr std::size_t kColumnGranule = 8;
// Widest part of a block whose products are formed without BLAS.
constexpr std::size_t kSmallNode = 32;
// Members of the group that factorises a block ahead (see panel_members).
constexpr unsigned kMostPanelMembers = 8;
// Fewest members of a team sized by the system (no thread count asked
// for) that looks ahead: a smaller team splits into a group too small to
// keep ahead and too few members to bring the rest up to date meanwhile
// (the 848 equations of the sample harbour factorised in 0.11-0.14 s
// looking ahead on three members, 0.02-0.03 s in turn).
constexpr unsigned kLeastMembersAhead = 8;
// Rows of a matrix product per BLAS call (see subtract_product).
constexpr std::size_t kProductRows = 1024;
// The narrowest share of columns of a triangular solve inside a block.
constexpr std::size_t kPanelColumnShare = 16;

const cfloat kOne{1.0f, 0.0f};
const cfloat kMinusOne{-1.0f, 0.0f};

blasint blas(std::size_t v) { return static_cast<blasint>(v); }

// y[i] = y[i] - x[i] u for i < count, two elements at a time where SSE2
// is there, with the same products, sums and order as mul and sub, so that
// every value is the scalar one.
void subtract_multiple(cfloat* y, const cfloat* x, std::size_t count, cfloat u) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128 uu = _mm_set_ps(u.imag(), u.real(), u.imag(), u.real());
  const __m128 us = _mm_set_ps(u.real(), u.imag(), u.real(), u.imag());
  const __m128 negate_even = _mm_castsi128_ps(_mm_set_epi32(0, INT32_MIN, 0, INT32_MIN));
  const float* xs = reinterpret_cast<const float*>(x);
  float* ys = reinterpret_cast<float*>(y);
  for (; i + 2 <= count; i += 2) {
    const __m128 a = _mm_loadu_ps(xs + 2 * i);
    const __m128 p = _mm_mul_ps(_mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 2, 0, 0)), uu);  // ar ur, ar ui
    const __m128 q = _mm_mul_ps(_mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 3, 1, 1)), us);  // ai ui, ai ur
    const __m128 m = _mm_add_ps(p, _mm_xor_ps(q, negate_even));  // ar ur - ai ui, ar ui + ai ur
    _mm_storeu_ps(ys + 2 * i, _mm_sub_ps(_mm_loadu_ps(ys + 2 * i), m));
  }
#endif
  for (; i < count; ++i) y[i] = sub(y[i], mul(x[i], u));
}

// A row's values in the columns of a base case.
using LeafRow = std::array<cfloat, kLeafColumns>;

// One member's best pivot row of a step among its rows, with that row's
// values in the base case's columns, so that the others need not read the
// row while it is being exchanged.
struct alignas(64) Candidate {
  Pivot pivot{kNoFailure, -1.0f};
  LeafRow values{};
};

// The factorisation by a team of threads, every member running the same
// steps on its share: in a block of columns each member owns a range of
// rows (the base cases' eliminations and the products below), in the rest
// of the matrix a range of columns (exchanges, triangular solve and product
// of the update). Every value is formed as by the sequential elimination or
// by a single-threaded BLAS call on fixed pieces, so the result does not
// depend on timing. The matrix is worked on in place.
class TeamLu {
 public:
  // What the members share beside the matrix: the pivots' candidates of
  // each step and the row of the step; and each member's copy of its rows
  // of a base case, room for n rows made by the calling thread, so that no
  // member allocates (a failed allocation there could not be reported).
  struct Meeting {
    Meeting(unsigned members, std::size_t n) : candidates(2 * static_cast<std::size_t>(members)), leaves(members) {
      for (std::vector<LeafRow>& leaf : leaves) leaf.reserve(n);
    }
    std::vector<Candidate> candidates;  // two sets used in turn, see candidates()
    std::array<LeafRow, 2> row_k{};     // row k's values, by the step's parity
    std::vector<std::vector<LeafRow>> leaves;
  };

  // Member `rank`'s part, working on the matrix with the others through
  // `meeting`.
  TeamLu(const MatrixView& a, std::span<std::size_t> pivot, std::span<const float> scale, Meeting& meeting,
         unsigned rank, SolveResult& result)
      : a_(a), n_(a.n), ld_(blas(a.ld)), pivot_(pivot), scale_(scale), meeting_(meeting), result_(result),
        leaf_(meeting.leaves[rank]) {}

  // Factorises the block of columns [k0, k1), all earlier blocks applied
  // to it, by the members of `g`. False on a matrix error, the same for
  // every member. Left with the members apart.
  bool factorise_block(const TeamMember& g, std::size_t k0, std::size_t k1) {
    rows_ = share_of(k0, n_, g.rank, g.size);
    return factorise_columns(g, k0, k1 - k0);
  }

  // Brings columns [c0, c1) up to date with the factorised block [k0, k1),
  // each member of `g` its own columns: exchanges, triangular solve in the
  // block's rows, product below. No meeting.
  void update_columns(const TeamMember& g, std::size_t k0, std::size_t k1, std::size_t c0, std::size_t c1) {
    const Share columns = share_of(c0, c1, g.rank, g.size, kColumnGranule);
    if (!columns.empty()) update_piece(k0, k1, columns);
  }

  // The same for the columns of `columns` on this member alone.
  void update_piece(std::size_t k0, std::size_t k1, const Share& columns) {
    exchange_rows(k0, k1, columns);
    const auto width = blas(columns.end - columns.begin);
    cblas_ctrsm(CblasRowMajor, CblasLeft, CblasLower, CblasNoTrans, CblasUnit, blas(k1 - k0), width, &kOne,
                &a_(k0, k0), ld_, &a_(k0, columns.begin), ld_);
    subtract_product({k1, n_}, columns, {k0, k1});
  }

  // Undoes, in the member's columns of the multipliers of block [k0, k1),
  // the exchanges of the block's later steps: a multiplier stays in the row
  // where it was formed. Only once nobody reads the block's multipliers.
  void restore_multipliers(const TeamMember& g, std::size_t k0, std::size_t k1) {
    const Share columns = share_of(k0, k1, g.rank, g.size, kColumnGranule);
    for (std::size_t k = k1; k-- > k0 + 1;) {
      const std::size_t r = pivot_[k];
      const std::size_t end = std::min(columns.end, k);
      if (r != k && columns.begin < end) std::swap_ranges(&a_(k, columns.begin), &a_(k, end), &a_(r, columns.begin));
    }
  }

 private:
  // Factorises columns [c0, c0 + w) (rows c0 .. n - 1), all earlier steps
  // already applied to them, with whole-row exchanges inside these columns.
  // Called and left with the members apart: the caller meets them.
  bool factorise_columns(const TeamMember& m, std::size_t c0, std::size_t w) {
    if (w <= kLeafColumns) return factorise_leaf(m, c0, c0 + w);
    const std::size_t w1 = w / 2;
    const std::size_t middle = c0 + w1, end = c0 + w;
    if (!factorise_columns(m, c0, w1)) return false;
    m.sync();
    const bool small = w <= kSmallNode;
    const Share right = share_of(middle, end, m.rank, m.size, kPanelColumnShare);
    if (!right.empty()) {
      exchange_rows(c0, middle, right);
      if (small)
        solve_unit_lower({c0, middle}, right);
      else
        cblas_ctrsm(CblasRowMajor, CblasLeft, CblasLower, CblasNoTrans, CblasUnit, blas(w1),
                    blas(right.end - right.begin), &kOne, &a_(c0, c0), ld_, &a_(c0, right.begin), ld_);
    }
    m.sync();
    if (small)
      subtract_small_product(rows_from(middle), {middle, end}, {c0, middle});
    else
      subtract_product(rows_from(middle), {middle, end}, {c0, middle});
    m.sync();
    if (!factorise_columns(m, middle, end - middle)) return false;
    m.sync();
    const Share left = share_of(c0, middle, m.rank, m.size, kColumnGranule);
    if (!left.empty()) exchange_rows(middle, end, left);
    return true;
  }

  // Columns [c0, c1) step by step, rows exchanged across all of them; each
  // member eliminates in its own rows, held meanwhile in a contiguous copy
  // (in the matrix each row's piece lies a whole matrix row from the next,
  // and every step would walk that far per row), and they meet once a step
  // to choose the pivot.
  bool factorise_leaf(const TeamMember& m, std::size_t c0, std::size_t c1) {
    if (c0 + 1 >= n_) return true;
    load_leaf(c0, c1);
    Pivot mine = best_of_mine(c0, c0);
    bool factorised = true;
    for (std::size_t k = c0; k < c1 && k + 1 < n_; ++k) {
      std::span<Candidate> round = candidates(k, m.size);
      offer(round[m.rank], mine);
      if (owns(k)) meeting_.row_k[k % 2] = leaf_row(k);
      m.sync();
      const Candidate* chosen = choose(round);
      const std::size_t p = chosen != nullptr ? chosen->pivot.row : k;
      if (m.rank == 0) pivot_[k] = p;
      if (chosen == nullptr || chosen->pivot.value < kThreshold) {
        if (m.rank == 0) result_.failed_step = k;
        factorised = false;
        break;
      }
      const LeafRow u = chosen->values;
      if (p != k) {
        if (owns(p)) leaf_row(p) = meeting_.row_k[k % 2];
        if (owns(k)) leaf_row(k) = u;
      }
      mine = eliminate_mine(k, c0, c1, u);
    }
    store_leaf(c0, c1);
    return factorised;
  }

  // The member's rows from c0 on of columns [c0, c1), into its copy.
  void load_leaf(std::size_t c0, std::size_t c1) {
    const Share rows = rows_from(c0);
    leaf_first_ = rows.begin;
    leaf_.resize(rows.empty() ? 0 : rows.end - rows.begin);
    for (std::size_t i = rows.begin; i < rows.end; ++i) std::copy(&a_(i, c0), &a_(i, c1), leaf_row(i).begin());
  }

  void store_leaf(std::size_t c0, std::size_t c1) {
    const Share rows = rows_from(c0);
    for (std::size_t i = rows.begin; i < rows.end; ++i)
      std::copy(leaf_row(i).begin(), leaf_row(i).begin() + static_cast<std::ptrdiff_t>(c1 - c0), &a_(i, c0));
  }

  // Row i's values in the columns of the current base case.
  LeafRow& leaf_row(std::size_t i) { return leaf_[i - leaf_first_]; }

  // The member's best row for step k (the later on equal values) among
  // its rows from k on, the base case starting at column c0.
  Pivot best_of_mine(std::size_t k, std::size_t c0) {
    Pivot best{kNoFailure, -1.0f};
    const Share rows = rows_from(k);
    for (std::size_t i = rows.begin; i < rows.end; ++i) {
      const float value = scaled_modulus(leaf_row(i)[k - c0], scale_[i]);
      if (value >= best.value) best = {i, value};
    }
    return best;
  }

  // Step k in the member's rows below k, u being the pivot row's values in
  // columns [c0, c1); the member's best row for step k + 1 on the way.
  Pivot eliminate_mine(std::size_t k, std::size_t c0, std::size_t c1, const LeafRow& u) {
    const std::size_t at = k - c0;
    const cfloat diagonal = u[at];
    const bool next_in_leaf = k + 1 < c1;
    Pivot best{kNoFailure, -1.0f};
    const Share rows = rows_from(k + 1);
    for (std::size_t i = rows.begin; i < rows.end; ++i) {
      cfloat* row = leaf_row(i).data();
      const cfloat multiplier = divide(row[at], diagonal);
      row[at] = multiplier;
      subtract_multiple(row + at + 1, u.data() + at + 1, c1 - k - 1, multiplier);
      if (next_in_leaf) {
        const float value = scaled_modulus(row[at + 1], scale_[i]);
        if (value >= best.value) best = {i, value};
      }
    }
    return best;
  }

  void offer(Candidate& slot, const Pivot& mine) {
    slot.pivot = mine;
    if (mine.row != kNoFailure) slot.values = leaf_row(mine.row);
  }

  // The pivot of step k from the members' candidates in the order of their
  // rows: the sequential search's choice.
  // None (the search's start, row k at -1, a matrix error) when no value
  // compares, as when all are NaN.
  static const Candidate* choose(std::span<const Candidate> round) {
    const Candidate* best = nullptr;
    float best_value = -1.0f;
    for (const Candidate& c : round)
      if (c.pivot.row != kNoFailure && c.pivot.value >= best_value) {
        best = &c;
        best_value = c.pivot.value;
      }
    return best;
  }

  // The candidates of step k: two sets used in turn, so that a member
  // offering for the next step never overwrites what a slower one still
  // reads for this step.
  std::span<Candidate> candidates(std::size_t k, unsigned members) {
    return std::span<Candidate>(meeting_.candidates).subspan((k % 2) * members, members);
  }

  bool owns(std::size_t i) const { return i >= rows_.begin && i < rows_.end; }

  Share rows_from(std::size_t first) const { return {std::max(first, rows_.begin), rows_.end}; }

  // A(rows, columns) -= A(rows, inner) A(inner, columns), in pieces of
  // rows: OpenBLAS packs the rows of a product into its work buffer, and
  // each member's buffer stays as large as the most rows it packed.
  void subtract_product(const Share& rows, const Share& columns, const Share& inner) {
    for (std::size_t r = rows.begin; r < rows.end; r += kProductRows) {
      const std::size_t count = std::min(kProductRows, rows.end - r);
      cblas_cgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, blas(count), blas(columns.end - columns.begin),
                  blas(inner.end - inner.begin), &kMinusOne, &a_(r, inner.begin), ld_, &a_(inner.begin, columns.begin),
                  ld_, &kOne, &a_(r, columns.begin), ld_);
    }
  }

  // The narrow forms of the two, by row operations: a BLAS call costs
  // more than their few products, and its work buffer is shared by all
  // threads under a lock.
  // A(steps, columns) = L^-1 A(steps, columns), L the unit lower triangle
  // of A(steps, steps).
  void solve_unit_lower(const Share& steps, const Share& columns) {
    const std::size_t width = columns.end - columns.begin;
    for (std::size_t r = steps.begin + 1; r < steps.end; ++r)
      for (std::size_t k = steps.begin; k < r; ++k)
        subtract_multiple(&a_(r, columns.begin), &a_(k, columns.begin), width, a_(r, k));
  }

  void subtract_small_product(const Share& rows, const Share& columns, const Share& inner) {
    const std::size_t width = columns.end - columns.begin;
    for (std::size_t i = rows.begin; i < rows.end; ++i)
      for (std::size_t k = inner.begin; k < inner.end; ++k)
        subtract_multiple(&a_(i, columns.begin), &a_(k, columns.begin), width, a_(i, k));
  }

  // Applies the exchanges of steps [s0, s1) to the columns of `columns`.
  void exchange_rows(std::size_t s0, std::size_t s1, const Share& columns) {
    for (std::size_t k = s0; k < s1 && k + 1 < n_; ++k) {
      const std::size_t r = pivot_[k];
      if (r != k) std::swap_ranges(&a_(k, columns.begin), &a_(k, columns.end), &a_(r, columns.begin));
    }
  }

  const MatrixView& a_;
  const std::size_t n_;
  const blasint ld_;
  std::span<std::size_t> pivot_;
  std::span<const float> scale_;
  Meeting& meeting_;
  SolveResult& result_;
  Share rows_;                 // the member's rows of the current block
  std::vector<LeafRow>& leaf_;  // the member's rows of the current base case, from leaf_first_ on
  std::size_t leaf_first_ = 0;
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

// What stops every member at its next meeting: a cancel or a matrix error,
// found by member 0 (the calling thread, which reports progress). Set once,
// never cleared.
struct Stop {
  std::atomic<bool> now{false};
  Scan outcome = Scan::ok;

  void set(Scan why) {
    outcome = why;
    now.store(true, std::memory_order_relaxed);
  }
  bool operator()() const { return now.load(std::memory_order_relaxed); }
};

// Columns of the rest of the matrix handed out in pieces to whichever
// member asks first, so that members done with other work join in: pieces
// of decreasing width (a share of what is left), the same pieces in every
// run whoever takes them, so that no value depends on timing.
class ColumnQueue {
 public:
  // Only while no member takes from it.
  void reset(std::size_t first, std::size_t last, unsigned members) {
    last_ = last;
    members_ = members;
    next_.store(first, std::memory_order_relaxed);
  }

  // The next piece, empty when none is left.
  Share take() {
    std::size_t first = next_.load(std::memory_order_relaxed);
    while (first < last_) {
      const std::size_t end = first + piece(last_ - first);
      if (next_.compare_exchange_weak(first, end, std::memory_order_relaxed)) return {first, end};
    }
    return {};
  }

 private:
  std::size_t piece(std::size_t left) const {
    const std::size_t share = std::max(kLeastPiece, left / (2 * std::max(1u, members_)));
    return std::min(left, (share + kColumnGranule - 1) / kColumnGranule * kColumnGranule);
  }

  static constexpr std::size_t kLeastPiece = 64;
  std::atomic<std::size_t> next_{0};
  std::size_t last_ = 0;
  unsigned members_ = 1;
};

// Everything the schedules of the blocks share.
struct Elimination {
  const MatrixView& a;
  std::span<std::size_t> pivot;
  std::span<const float> scale;
  ProgressSink& progress;
  std::size_t block;
  TeamLu::Meeting& meeting;
  SolveResult& result;
  Stop& stop;
  std::deque<TeamBarrier>& panel_barriers;  // [p - 1]: the barrier of a panel group of p members
  // The columns to bring up to date after the j-th block in queue j % 2,
  // the next one made ready while the members take from this one.
  std::array<ColumnQueue, 2> queues;

  // Brings up to date with block [k0, k1) the pieces of `queue` this
  // member takes.
  static void update_pieces(TeamLu& lu, ColumnQueue& queue, std::size_t k0, std::size_t k1) {
    for (Share piece = queue.take(); !piece.empty(); piece = queue.take()) lu.update_piece(k0, k1, piece);
  }

  // The elimination bar before the block from k0; member 0 only.
  void report(const TeamMember& g, std::size_t k0) {
    if (g.rank == 0 && !progress.report(Stage::elimination, percent(k0 + 1, a.n - 1))) stop.set(Scan::cancelled);
  }
  bool factorise(TeamLu& lu, const TeamMember& g, std::size_t k0, std::size_t k1) {
    if (lu.factorise_block(g, k0, k1)) return true;
    if (g.rank == 0) stop.set(Scan::matrix_error);
    return false;
  }
};

// One block after the other, each factorised by all members and then
// brought to the columns after it by all, in pieces.
void eliminate_in_turn(Elimination& e, const TeamMember& m) {
  TeamLu lu(e.a, e.pivot, e.scale, e.meeting, m.rank, e.result);
  const std::size_t n = e.a.n;
  for (std::size_t k0 = 0; k0 + 1 < n; k0 += e.block) {
    e.report(m, k0);
    m.sync();
    if (e.stop()) return;
    const std::size_t k1 = std::min(n, k0 + e.block);
    if (!e.factorise(lu, m, k0, k1)) return;
    if (m.rank == 0) e.queues[0].reset(k1, n, m.size);
    m.sync();
    Elimination::update_pieces(lu, e.queues[0], k0, k1);
    m.sync();
    lu.restore_multipliers(m, k0, k1);
  }
}

// Members of the group that brings the next block up to date and
// factorises it while the others bring the rest of the matrix up to date,
// for `rows` rows from the next block down: the two take about equally
// long. Per member, the group does 8 r b^2 real operations of products and
// 4 r b^2 of factorisation, which runs at about a third of the products'
// speed (measured on one thread); the others share 8 r (r - b) b. At most
// kMostPanelMembers: the group meets at every column, and the more members
// it has, the likelier one of them is kept waiting for a core while the
// others wait for it (on a machine shared with other work, a group of all
// sixteen cores took twice as long as one of four; eight did best).
unsigned panel_members(std::size_t rows, std::size_t block, unsigned members) {
  if (members <= 1) return 1;
  const double b = static_cast<double>(block);
  const double share = 2.5 * b * members / (static_cast<double>(rows) + 1.5 * b);
  const double most = std::min<double>(kMostPanelMembers, members - 1.0);
  return static_cast<unsigned>(std::clamp<double>(std::ceil(share), 1.0, most));
}

// With look-ahead: while a few members bring the next block up to date and
// factorise it, the others bring the columns after it up to date with the
// block before, and the few join them when done; all meet once a block.
// The first block is factorised by all.
void eliminate_ahead(Elimination& e, const TeamMember& m) {
  TeamLu lu(e.a, e.pivot, e.scale, e.meeting, m.rank, e.result);
  const std::size_t n = e.a.n;
  std::size_t k0 = 0, k1 = std::min(n, e.block);
  e.report(m, k0);
  m.sync();
  if (e.stop() || !e.factorise(lu, m, k0, k1)) return;
  if (m.rank == 0) e.queues[0].reset(std::min(n, k1 + e.block), n, m.size);
  m.sync();
  for (std::size_t j = 0; k1 < n; ++j) {
    const std::size_t k2 = std::min(n, k1 + e.block);
    const unsigned panel = panel_members(n - k1, e.block, m.size);
    ColumnQueue& rest = e.queues[j % 2];
    if (m.rank < panel) {
      const TeamMember g{m.rank, panel, &e.panel_barriers[panel - 1]};
      lu.update_columns(g, k0, k1, k1, k2);
      e.report(g, k1);
      g.sync();
      if (!e.stop()) e.factorise(lu, g, k1, k2);
    }
    Elimination::update_pieces(lu, rest, k0, k1);
    if (m.rank == 0) e.queues[(j + 1) % 2].reset(std::min(n, k2 + e.block), n, m.size);
    m.sync();
    lu.restore_multipliers(m, k0, k1);
    if (e.stop()) return;
    k0 = k1;
    k1 = k2;
  }
  lu.restore_multipliers(m, k0, k1);
}

// The blocks of columns by a team on all cores; OpenBLAS single-threaded
// inside each member, so that no worker of its own waits idle for work
// meanwhile.
Scan eliminate_blocks(const MatrixView& a, std::span<std::size_t> pivot, std::span<const float> scale,
                      ProgressSink& progress, const SolverOptions& options, SolveResult& result) {
  const unsigned threads = thread_count(options, a.n, kRowsPerTeamMember);
  TeamLu::Meeting meeting(threads, a.n);
  Stop stop;
  std::deque<TeamBarrier> panel_barriers;
  for (unsigned p = 1; p <= threads; ++p) panel_barriers.emplace_back(p);
  Elimination e{a, pivot, scale, progress, block_columns(options), meeting, result, stop, panel_barriers, {}};
  // OpenBLAS's own workers, still polling after an earlier call, would take
  // the cores from the members.
  release_blas_threads();
  use_blas_threads(1);
  const bool ahead = options.look_ahead && (options.threads != 0 || threads >= kLeastMembersAhead);
  run_team(threads, [&](const TeamMember& m) {
    if (ahead)
      eliminate_ahead(e, m);
    else
      eliminate_in_turn(e, m);
  });
  return stop.outcome;
}

Scan factorise(const MatrixView& a, std::span<std::size_t> pivot, ProgressSink& progress,
               const SolverOptions& options, SolveResult& result) {
  const std::size_t n = a.n;
  std::vector<float> scale(n);
  const Scan scanned = scan_rows(a, pivot, scale, options, progress, result);
  if (scanned != Scan::ok) return scanned;
  Scan outcome = eliminate_blocks(a, pivot, scale, progress, options, result);
  // The bar shows each block as it starts; the end of the last block ends it.
  if (outcome == Scan::ok && n > 1 && !progress.report(Stage::elimination, 100)) outcome = Scan::cancelled;
  // OpenBLAS's workers, if anything started them, leave the cores to what follows.
  release_blas_threads();
  if (outcome != Scan::ok) return outcome;
  if (n > 1 && scaled_modulus(a(n - 1, n - 1), scale[n - 1]) < kThreshold) {
    result.failed_step = n - 1;
    return Scan::matrix_error;
  }
  return Scan::ok;
}

// The factorisation by blocks, inside a BlasSession of the caller.
SolveResult factorise_blocks(const MatrixView& a, std::span<std::size_t> pivot, ProgressSink& progress,
                             const SolverOptions& options) {
  SolveResult result;
  const Scan f = factorise(a, pivot, progress, options, result);
  if (f == Scan::cancelled) result.cancelled = true;
  if (f == Scan::matrix_error) result.status = kMatrixError;
  return result;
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
  return substitute_by_blocks(a, b, pivot, progress, options);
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
  result.cancelled = !substitute_by_blocks(a, b, pivot, progress, options);
  return result;
}

}  // namespace solver
