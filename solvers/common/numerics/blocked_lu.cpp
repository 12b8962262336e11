#include "solvers/common/numerics/blocked_lu.h"

#include <cblas.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <new>
#include <thread>
#include <vector>

#include "solvers/common/numerics/blas_threads.h"
#include "solvers/common/numerics/blocked_substitution.h"
#include "solvers/common/numerics/column_panel.h"
#include "solvers/common/numerics/parallel_loop.h"
#include "solvers/common/numerics/pivot_rule.h"
#include "solvers/common/numerics/reference_lu.h"
#include "solvers/common/numerics/thread_team.h"
#include "solvers/common/numerics/untouched_entries.h"
#include "solvers/common/numerics/update_tiles.h"

namespace solver {

using namespace pivot_rule;

namespace {

// Rows of work each thread should have at least, and rows per piece of the
// row scan (small pieces even out the threads' shares of the matrix's
// reading: order 4,000 scanned in 3.8 ms in pieces of 32, 5.2 ms in pieces
// of 192).
constexpr std::size_t kRowsPerThread = 96;
constexpr std::size_t kScanRows = 32;
// Rows of the matrix per member of the factorising team: a small system
// splits into pieces too small to be worth a thread (order 1,000: ten
// members, 0.021-0.024 s against 0.026-0.029 s on four).
constexpr std::size_t kRowsPerTeamMember = 100;
// Rows of the next block per chunk (see Elimination::load_next_block).
constexpr std::size_t kLoadRows = 128;

const cfloat kOne{1.0f, 0.0f};
const cfloat kMinusOne{-1.0f, 0.0f};

blasint blas(std::size_t v) { return static_cast<blasint>(v); }

// The factorisation by a team of threads, in blocks of columns. Each block
// is copied, its rows from its first step down, into a buffer of its own
// held column by column (two buffers used in turn), where one member
// factorises it (factorise_panel); the members bring the rest of the matrix
// up to date with it from there (exchanges and triangular solve in the
// block's rows, by pieces of columns; the product below, by tiles) and copy
// it back into the matrix. Every value is formed by the sequential
// arithmetic or by a single-threaded BLAS call on pieces that are the same
// in every run, so the result does not depend on timing.
class TeamLu {
 public:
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

  // Block [k0, k1) into its buffer, each member of `g` its own rows.
  void load_block(const TeamMember& g, std::size_t k0, std::size_t k1) {
    claim_buffer(k0, kNoBlock);
    const Share rows = share_of(k0, n_, g.rank, g.size);
    if (!rows.empty()) copy_into_panel(a_.a, a_.ld, rows.begin, rows.end, k0, panel_rows(k0, k1, rows.begin));
  }

  // The buffer of block [k1, k2), which follows block [k0, k1); every
  // member, before it loads rows into it.
  void claim_next_block(std::size_t k0, std::size_t k1) { claim_buffer(k1, k0); }

  // Rows `rows` of block [k1, k2) into its buffer, brought up to date on
  // the way with block [k0, k1), whose rows' part of it solve_block_rows
  // has formed.
  void load_updated_rows(std::size_t k0, std::size_t k1, std::size_t k2, const Share& rows) {
    const PanelColumns before = panel(k0, k1);
    const PanelColumns next = panel_rows(k1, k2, rows.begin);
    copy_into_panel(a_.a, a_.ld, rows.begin, rows.end, k1, next);
    cblas_cgemm(CblasColMajor, CblasNoTrans, CblasTrans, blas(rows.end - rows.begin), blas(k2 - k1), blas(k1 - k0),
                &kMinusOne, &before.at(rows.begin - k0, 0), blas(before.stride), &a_(k0, k1), ld_, &kOne, next.data,
                blas(next.stride));
  }

  // Block [k0, k1) from its buffer back into the matrix, each member of
  // `g` its own rows.
  void store_block(const TeamMember& g, std::size_t k0, std::size_t k1) {
    const Share rows = share_of(k0, n_, g.rank, g.size);
    if (!rows.empty()) copy_from_panel(panel_rows(k0, k1, rows.begin), a_.a, a_.ld, rows.begin, rows.end, k0);
  }

  // Factorises block [k0, k1) in its buffer, all earlier blocks applied to
  // it, on this member alone, exchanging rows across the block's columns.
  // False on a matrix error.
  bool factorise_block(std::size_t k0, std::size_t k1) {
    const std::size_t steps = std::min(k1, n_ - 1) - k0;
    const std::size_t done = factorise_panel(panel(k0, k1), scale_.subspan(k0), meeting_.panel_pivots, steps);
    for (std::size_t j = 0; j < std::min(steps, done + 1); ++j) pivot_[k0 + j] = k0 + meeting_.panel_pivots[j];
    if (done == steps) return true;
    result_.failed_step = k0 + done;
    return false;
  }

  // Columns [c0, c1) brought up to date with the factorised block [k0, k1)
  // in the block's rows, each member of `g` its own columns: exchanges and
  // triangular solve.
  void solve_block_rows(const TeamMember& g, std::size_t k0, std::size_t k1, std::size_t c0, std::size_t c1) {
    const Share columns = share_of(c0, c1, g.rank, g.size, kColumnGranule);
    if (!columns.empty()) solve_block_rows(k0, k1, columns);
  }

  // The same for the columns of `columns` on this member alone.
  void solve_block_rows(std::size_t k0, std::size_t k1, const Share& columns) {
    exchange_rows(k0, k1, columns);
    solve_lower(k0, k1, columns);
  }

  // A tile below block [k0, k1) less the product of the block's factors
  // and its rows' part of the tile's columns (solve_block_rows has formed
  // it), on this member alone.
  void update_tile(std::size_t k0, std::size_t k1, const Tile& tile) {
    const PanelColumns factors = panel(k0, k1);
    cblas_cgemm(CblasRowMajor, CblasTrans, CblasNoTrans, blas(tile.rows.end - tile.rows.begin),
                blas(tile.columns.end - tile.columns.begin), blas(k1 - k0), &kMinusOne,
                &factors.at(tile.rows.begin - k0, 0), blas(factors.stride), &a_(k0, tile.columns.begin), ld_, &kOne,
                &a_(tile.rows.begin, tile.columns.begin), ld_);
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

 private:
  static constexpr std::size_t kNoBlock = static_cast<std::size_t>(-1);

  // The buffer of the block from k0 on: the one that does not hold the
  // block before it, `before`.
  void claim_buffer(std::size_t k0, std::size_t before) { holder_[holder_[0] == before ? 1 : 0] = k0; }

  // The buffer of block [k0, k1): its rows from k0 down, column by column.
  PanelColumns panel(std::size_t k0, std::size_t k1) const {
    UntouchedEntries& buffer = meeting_.panels[holder_[0] == k0 ? 0 : 1];
    return {buffer.data(), n_ - k0, k1 - k0, n_ - k0};
  }

  // The same from matrix row r on.
  PanelColumns panel_rows(std::size_t k0, std::size_t k1, std::size_t r) const {
    PanelColumns p = panel(k0, k1);
    p.data += r - k0;
    p.rows -= r - k0;
    return p;
  }

  // A(k0 .. k1 - 1, columns) = L^-1 A(k0 .. k1 - 1, columns), L the unit
  // lower triangle of the block's buffer (upper in row order).
  void solve_lower(std::size_t k0, std::size_t k1, const Share& columns) {
    const PanelColumns factors = panel(k0, k1);
    cblas_ctrsm(CblasRowMajor, CblasLeft, CblasUpper, CblasTrans, CblasUnit, blas(k1 - k0),
                blas(columns.end - columns.begin), &kOne, factors.data, blas(factors.stride), &a_(k0, columns.begin),
                ld_);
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
  std::array<std::size_t, 2> holder_{kNoBlock, kNoBlock};  // the first column of each buffer's block
};

enum class Scan { ok, matrix_error, cancelled };

// Row scan: scale of each row on entry, pivot vector reset.
Scan scan_rows(const MatrixView& a, std::span<std::size_t> pivot, std::vector<float>& scale,
               const SolverOptions& options, ProgressSink& progress, SolveResult& result) {
  const std::size_t n = a.n;
  const bool going_on = parallel_chunks(
      n, kScanRows, thread_count(options, n, kRowsPerThread),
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

// The end of the block from k0.
std::size_t block_end(std::size_t k0, std::size_t n, const SolverOptions& options) {
  return std::min(n, k0 + factorisation_block_at(options, k0, n - k0));
}

// Everything the schedules of the blocks share.
struct Elimination {
  const MatrixView& a;
  std::span<std::size_t> pivot;
  std::span<const float> scale;
  ProgressSink& progress;
  const SolverOptions& options;
  TeamLu::Meeting& meeting;
  SolveResult& result;
  Stop& stop;
  // The tiles to bring up to date with the block before, set by member 0
  // while no member takes from them.
  TileQueue& tiles;

  // The rows of the next block handed out to the members in chunks, so
  // that members kept from their processor a while leave less to wait for,
  // and how many have been brought up to date.
  std::atomic<std::size_t> next_row{0};
  std::atomic<std::size_t> rows_loaded{0};

  // Brings the chunks of rows this member takes of block [k1, k2) up to
  // date with block [k0, k1) into the block's buffer.
  void load_next_block(TeamLu& lu, std::size_t k0, std::size_t k1, std::size_t k2) {
    for (std::size_t r = next_row.fetch_add(kLoadRows, std::memory_order_relaxed); r < a.n;
         r = next_row.fetch_add(kLoadRows, std::memory_order_relaxed)) {
      const std::size_t end = std::min(a.n, r + kLoadRows);
      lu.load_updated_rows(k0, k1, k2, {r, end});
      rows_loaded.fetch_add(end - r, std::memory_order_acq_rel);
    }
  }

  // Brings up to date with block [k0, k1) the tiles this member takes; the
  // member of a piece's first tile forms the block's rows of the piece.
  void update_tiles(TeamLu& lu, std::size_t k0, std::size_t k1) {
    for (Tile tile = tiles.take(); !tile.empty(); tile = tiles.take()) {
      if (tile.first) {
        lu.solve_block_rows(k0, k1, tile.columns);
        tiles.mark_ready(tile);
      } else {
        tiles.wait_ready(tile);
      }
      lu.update_tile(k0, k1, tile);
    }
  }

  // Member 0 waits until every row of the next block, from k1 on, is up
  // to date.
  void wait_until_loaded(std::size_t k1) const {
    while (rows_loaded.load(std::memory_order_acquire) != a.n - k1) std::this_thread::yield();
  }

  // Member 0 (the calling thread, which reports progress) factorises block
  // [k0, k1) after the elimination bar for it; a cancel or a matrix error
  // stops every member after the next meeting.
  void factorise(TeamLu& lu, const TeamMember& m, std::size_t k0, std::size_t k1) {
    if (m.rank != 0) return;
    if (!progress.report(Stage::elimination, percent(k0 + 1, a.n - 1)))
      stop.set(Scan::cancelled);
    else if (!lu.factorise_block(k0, k1))
      stop.set(Scan::matrix_error);
  }
};

// One block after the other: member 0 factorises it, then all bring the
// rows and columns after it up to date, and put it back.
void eliminate_in_turn(Elimination& e, TeamLu& lu, const TeamMember& m) {
  const std::size_t n = e.a.n;
  for (std::size_t k0 = 0, k1 = 0; k0 + 1 < n; k0 = k1) {
    k1 = block_end(k0, n, e.options);
    lu.load_block(m, k0, k1);
    m.sync();
    e.factorise(lu, m, k0, k1);
    if (m.rank == 0) e.tiles.reset(k1, n, k1, n, m.size);
    m.sync();
    if (e.stop()) return;
    e.update_tiles(lu, k0, k1);
    lu.store_block(m, k0, k1);
    m.sync();
    lu.restore_multipliers(m, k0, k1);
  }
}

// The members but member 0, for the work that member 0 leaves to the
// others while it factorises (all of them when it is alone).
TeamMember others(const TeamMember& m) {
  if (m.size == 1) return m;
  return {m.rank - 1, m.size - 1, nullptr};
}

// With look-ahead: all members bring the next block up to date into its
// buffer; then member 0 factorises it as soon as all have done so, while
// the others put the block before back into the matrix and bring the rest
// of the matrix up to date with it, and member 0 joins them when done. All
// meet twice a block.
void eliminate_ahead(Elimination& e, TeamLu& lu, const TeamMember& m) {
  const std::size_t n = e.a.n;
  std::size_t k0 = 0, k1 = block_end(0, n, e.options);
  lu.load_block(m, k0, k1);
  m.sync();
  e.factorise(lu, m, k0, k1);
  m.sync();
  if (e.stop()) return;
  while (k1 < n) {
    const std::size_t k2 = block_end(k1, n, e.options);
    if (m.rank == 0) {
      e.tiles.reset(k2, n, k1, n, m.size);
      e.next_row.store(k1, std::memory_order_relaxed);
      e.rows_loaded.store(0, std::memory_order_relaxed);
    }
    lu.solve_block_rows(m, k0, k1, k1, k2);
    lu.claim_next_block(k0, k1);
    m.sync();
    e.load_next_block(lu, k0, k1, k2);
    if (m.rank == 0) {
      e.wait_until_loaded(k1);
      e.factorise(lu, m, k1, k2);
    }
    if (m.rank != 0 || m.size == 1) lu.store_block(others(m), k0, k1);
    e.update_tiles(lu, k0, k1);
    m.sync();
    lu.restore_multipliers(m, k0, k1);
    if (e.stop()) return;
    k0 = k1;
    k1 = k2;
  }
  lu.store_block(m, k0, k1);
  m.sync();
  lu.restore_multipliers(m, k0, k1);
}

// The blocks of columns by a team on all cores; OpenBLAS single-threaded
// inside each member, so that no worker of its own waits idle for work
// meanwhile.
Scan eliminate_blocks(const MatrixView& a, std::span<std::size_t> pivot, std::span<const float> scale,
                      ProgressSink& progress, const SolverOptions& options, SolveResult& result) {
  const unsigned threads = thread_count(options, a.n, kRowsPerTeamMember);
  // The first block is the widest.
  TeamLu::Meeting meeting(a.n, factorisation_block(options, a.n));
  Stop stop;
  TileQueue tiles(a.n, threads);
  Elimination e{a, pivot, scale, progress, options, meeting, result, stop, tiles};
  // OpenBLAS's own workers, still polling after an earlier call, would take
  // the cores from the members.
  release_blas_threads();
  use_blas_threads(1);
  run_team(threads, [&](const TeamMember& m) {
    TeamLu lu(a, pivot, scale, meeting, result);
    if (options.look_ahead)
      eliminate_ahead(e, lu, m);
    else
      eliminate_in_turn(e, lu, m);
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
