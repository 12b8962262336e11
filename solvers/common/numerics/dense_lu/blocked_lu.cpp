#include "solvers/common/numerics/dense_lu/blocked_lu.h"

#include <cblas.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "solvers/common/numerics/threading/blas_threads.h"
#include "solvers/common/numerics/dense_lu/backward_pass.h"
#include "solvers/common/numerics/dense_lu/block_rounds.h"
#include "solvers/common/numerics/dense_lu/blocked_substitution.h"
#include "solvers/common/numerics/dense_lu/column_panel.h"
#include "solvers/common/numerics/threading/parallel_loop.h"
#include "solvers/common/numerics/dense_lu/pivot_rule.h"
#include "solvers/common/numerics/dense_lu/reference_lu.h"
#include "solvers/common/numerics/dense_lu/row_operations.h"
#include "solvers/common/numerics/threading/thread_team.h"
#include "solvers/common/numerics/dense_lu/untouched_entries.h"
#include "solvers/common/numerics/dense_lu/update_tiles.h"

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

const cfloat kOne{1.0f, 0.0f};
const cfloat kMinusOne{-1.0f, 0.0f};

blasint blas(std::size_t v) { return static_cast<blasint>(v); }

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

  const MatrixView& a_;
  const std::size_t n_;
  const blasint ld_;
  std::span<std::size_t> pivot_;
  std::span<const float> scale_;
  Meeting& meeting_;
  SolveResult& result_;
};

enum class Scan { ok, matrix_error, cancelled };

// Row scan: scale of each row on entry (`known`, if it holds them all, has
// them), pivot vector reset.
Scan scan_rows(const MatrixView& a, std::span<std::size_t> pivot, std::vector<float>& scale,
               std::span<const float> known, const SolverOptions& options, ProgressSink& progress,
               SolveResult& result) {
  const std::size_t n = a.n;
  if (known.size() == n) {
    std::copy(known.begin(), known.end(), scale.begin());
    if (!progress.report(Stage::solve_rows, 100)) return Scan::cancelled;
  } else if (!parallel_chunks(
                 n, kScanRows, thread_count(options, n, kRowsPerThread),
                 [&](std::size_t begin, std::size_t end) {
                   for (std::size_t i = begin; i < end; ++i) scale[i] = row_scale(a, i);
                 },
                 [&](std::size_t done) { return progress.report(Stage::solve_rows, percent(done, n)); })) {
    return Scan::cancelled;
  }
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
  // while no member takes from them (blocks in turn only).
  TileQueue* tiles;
  // The work after each block (look-ahead only).
  BlockRounds* rounds;
  // A right-hand side whose forward substitution goes along (or none).
  std::span<cfloat> forward;

  // Brings up to date with block `b` the tiles this member takes; the
  // member of a piece's first tile forms the block's rows of the piece.
  void update_tiles(TeamLu& lu, const Block& b) {
    for (Tile tile = tiles->take(); !tile.empty(); tile = tiles->take()) {
      if (tile.first) {
        lu.solve_block_rows(b, tile.columns);
        tiles->mark_ready(tile);
      } else {
        tiles->wait_ready(tile);
      }
      lu.update_tile(b, tile.rows, tile.columns);
    }
  }

  // Member 0 (the calling thread, which reports progress) factorises block
  // `b` after the elimination bar for it; a cancel or a matrix error stops
  // every member.
  void factorise(TeamLu& lu, const TeamMember& m, const Block& b) {
    if (m.rank != 0) return;
    if (!progress.report(Stage::elimination, percent(b.k0 + 1, a.n - 1)))
      stop.set(Scan::cancelled);
    else if (!lu.factorise_block(b))
      stop.set(Scan::matrix_error);
    else if (!forward.empty())
      lu.forward_steps(b, forward);
  }
};

// One block after the other: member 0 factorises it, then all put it back
// and bring the rows and columns after it up to date.
void eliminate_in_turn(Elimination& e, TeamLu& lu, const TeamMember& m) {
  const std::size_t n = e.a.n;
  for (std::size_t index = 0, k0 = 0, k1 = 0; k0 + 1 < n; k0 = k1, ++index) {
    k1 = block_end(k0, n, e.options);
    const Block b{index, k0, k1};
    lu.load_block(m, b);
    m.sync();
    e.factorise(lu, m, b);
    if (m.rank == 0) e.tiles->reset(k1, n, k1, n, m.size);
    m.sync();
    if (e.stop()) return;
    lu.store_block(m, b);
    m.sync();
    e.update_tiles(lu, b);
    m.sync();
    lu.restore_multipliers(m, k0, k1);
  }
}

// With look-ahead: each member takes, as it comes free, the next item of
// the rounds (BlockRounds) that can start, the loads for the next block
// before anything else; member 0 factorises each next block as soon as
// its rows are loaded, and until then takes only those loads, so that no
// tile of its own keeps the block waiting. All meet at the end, and undo
// the exchanges in the multipliers.
class Flow {
 public:
  Flow(Elimination& e, TeamLu& lu, const TeamMember& m) : e_(e), rounds_(*e.rounds), lu_(lu), m_(m) {}

  void run() {
    lu_.load_block(m_, block(0));
    m_.sync();
    factorise_next();
    for (std::size_t r = 0; r < rounds_.count();)
      if (!step(r)) break;
    m_.sync();
    if (e_.stop()) return;
    for (std::size_t r = 0; r < rounds_.count(); ++r)
      lu_.restore_multipliers(m_, rounds_.block_begin(r), rounds_.block_end(r));
  }

 private:
  Block block(std::size_t r) const { return {r, rounds_.block_begin(r), rounds_.block_end(r)}; }

  // One item of round r, or of the newest round's loads; on to the next
  // round when r has nothing left. False once every member is to stop.
  bool step(std::size_t& r) {
    if (!wait_for([&] { return rounds_.published(r); })) return false;
    const RoundItem* item = nullptr;
    const std::size_t newest = rounds_.newest();
    if (newest > r && rounds_.take(newest, &item, true) == BlockRounds::Take::item) return run_item(newest, *item);
    const bool feeds_next = m_.rank == 0 && next_ == r + 1 && next_ < rounds_.count() && m_.size > 1;
    switch (rounds_.take(r, &item, feeds_next)) {
      case BlockRounds::Take::item:
        return run_item(r, *item);
      case BlockRounds::Take::wait:
        return pause();
      case BlockRounds::Take::none:
        break;
    }
    if (feeds_next) return pause();
    ++r;
    return true;
  }

  bool run_item(std::size_t r, const RoundItem& item) {
    if (!wait_for([&] { return rounds_.startable(r, item); })) return false;
    work(r, item);
    return true;
  }

  void work(std::size_t r, const RoundItem& item) {
    const Block b = block(r);
    switch (item.kind) {
      case RoundItem::Kind::load:
        lu_.store_rows(b, item.rows);
        if (item.first) {
          lu_.store_rows(b, {b.k0, b.k1});
          lu_.solve_next_block_rows(b, {b.k1, rounds_.next_end(r)});
          rounds_.mark_ready(r, item);
        }
        lu_.load_updated_rows(b, block(r + 1), item.rows);
        break;
      case RoundItem::Kind::store:
        lu_.store_rows(b, item.rows);
        break;
      case RoundItem::Kind::tile:
        if (item.first) {
          lu_.solve_block_rows(b, item.columns);
          rounds_.mark_ready(r, item);
        }
        lu_.update_tile(b, item.rows, item.columns);
        break;
    }
    rounds_.finish(r, item);
  }

  // Member 0: the next block, once the round before has loaded its rows;
  // then its round may start.
  void factorise_next() {
    if (m_.rank != 0 || next_ == rounds_.count() || e_.stop()) return;
    if (next_ > 0 && !rounds_.loaded(next_ - 1)) return;
    e_.factorise(lu_, m_, block(next_));
    if (!e_.stop()) rounds_.publish(next_);
    ++next_;
  }

  // One pause of a wait: member 0 factorises the next block if it can,
  // else the processor goes to any other thread for a while. False once
  // every member is to stop.
  bool pause() {
    factorise_next();
    if (e_.stop()) return false;
    std::this_thread::yield();
    return true;
  }

  template <class Ready>
  bool wait_for(Ready ready) {
    for (;;) {
      if (m_.rank == 0) factorise_next();
      if (ready()) return true;
      if (!pause()) return false;
    }
  }

  Elimination& e_;
  BlockRounds& rounds_;
  TeamLu& lu_;
  const TeamMember& m_;
  std::size_t next_ = 0;  // member 0: the next block to factorise
};

// The blocks' ends, as block_end gives them.
std::vector<std::size_t> block_ends(std::size_t n, const SolverOptions& options) {
  std::vector<std::size_t> ends;
  for (std::size_t k = 0; k < n;) ends.push_back(k = block_end(k, n, options));
  return ends;
}

// The blocks of columns by a team on all cores; OpenBLAS single-threaded
// inside each member, so that no worker of its own waits idle for work
// meanwhile.
Scan eliminate_blocks(const MatrixView& a, std::span<std::size_t> pivot, std::span<const float> scale,
                      ProgressSink& progress, const SolverOptions& options, SolveResult& result,
                      std::span<cfloat> forward) {
  const unsigned threads = thread_count(options, a.n, kRowsPerTeamMember);
  // The first block is the widest.
  TeamLu::Meeting meeting(a.n, factorisation_block(options, a.n));
  Stop stop;
  // Only the schedule the options call for.
  std::optional<TileQueue> tiles;
  std::optional<BlockRounds> rounds;
  if (options.look_ahead)
    rounds.emplace(a.n, block_ends(a.n, options), threads);
  else
    tiles.emplace(a.n, threads);
  Elimination e{a, pivot, scale, progress, options, meeting, result, stop, tiles ? &*tiles : nullptr,
                rounds ? &*rounds : nullptr, forward};
  // One thread for the members' calls, and OpenBLAS's own workers, still
  // polling after an earlier call, stopped: they would take the cores from
  // the members. In that order: setting the count starts the workers
  // again once they are stopped (1.5 ms at fifteen cores, and then they
  // poll beside the members).
  use_blas_threads(1);
  release_blas_threads();
  run_team(threads, [&](const TeamMember& m) {
    TeamLu lu(a, pivot, scale, meeting, result);
    if (options.look_ahead)
      Flow(e, lu, m).run();
    else
      eliminate_in_turn(e, lu, m);
  });
  return stop.outcome;
}

Scan factorise(const MatrixView& a, std::span<std::size_t> pivot, std::vector<float>& scale,
               ProgressSink& progress, const SolverOptions& options, SolveResult& result,
               std::span<cfloat> forward, std::span<const float> row_scales) {
  const std::size_t n = a.n;
  scale.resize(n);
  const Scan scanned = scan_rows(a, pivot, scale, row_scales, options, progress, result);
  if (scanned != Scan::ok) return scanned;
  Scan outcome = eliminate_blocks(a, pivot, scale, progress, options, result, forward);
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

// The factorisation by blocks, inside a BlasSession of the caller, the
// rows' scales into `scale`; the forward substitution of `forward` (if
// given) along with it; the rows' scales `row_scales` if given, else
// scanned.
SolveResult factorise_blocks(const MatrixView& a, std::span<std::size_t> pivot, std::vector<float>& scale,
                             ProgressSink& progress, const SolverOptions& options,
                             std::span<cfloat> forward = {}, std::span<const float> row_scales = {}) {
  SolveResult result;
  const Scan f = factorise(a, pivot, scale, progress, options, result, forward, row_scales);
  if (f == Scan::cancelled) result.cancelled = true;
  if (f == Scan::matrix_error) result.status = kMatrixError;
  return result;
}

// `beside` on a thread of its own, if one is to be had, from construction
// until `stop` is set and the thread joined at destruction.
class BesideThread {
 public:
  explicit BesideThread(const BesideBackward& beside) {
    if (!beside) return;
    try {
      thread_ = std::thread([this, &beside] { beside(stop_); });
    } catch (const std::system_error&) {
      // No thread: nothing beside.
    }
  }
  ~BesideThread() {
    stop_.store(true, std::memory_order_relaxed);
    if (thread_.joinable()) thread_.join();
  }
  BesideThread(const BesideThread&) = delete;
  BesideThread& operator=(const BesideThread&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Factorises and solves inside a BlasSession of the caller: the forward
// pass along with the factorisation, each block's steps while its factors
// are at hand, on a copy (a matrix error or a cancel leaves b as it was),
// or after it where the fusions say so; what they name beside the back
// substitution.
SolveResult factorise_and_solve(const MatrixView& a, std::span<cfloat> b, std::span<std::size_t> pivot,
                                std::vector<float>& scale, ProgressSink& progress, const SolverOptions& options,
                                const SolveFusions& fusions) {
  std::vector<cfloat> forward;
  if (fusions.forward_pass_in_factorisation) forward.assign(b.begin(), b.end());
  SolveResult result = factorise_blocks(a, pivot, scale, progress, options, forward, fusions.known_row_scales);
  if (result.cancelled || result.status != kSolveOk) return result;
  if (fusions.forward_pass_in_factorisation) {
    std::copy(forward.begin(), forward.end(), b.begin());
  } else if (!forward_pass_by_blocks(a, b, pivot, progress, options)) {
    result.cancelled = true;
    return result;
  }
  const BesideThread beside_thread(fusions.beside_back_substitution);
  if (fusions.forward_pass_in_factorisation)
    result.cancelled = !substitute_after_forward_pass(a, b, progress, options);
  else
    backward_pass(a, b);
  return result;
}

// A system of one block gains nothing from blocks and BLAS.
bool one_block(const MatrixView& a, const SolverOptions& options) { return a.n <= block_columns(options); }

}  // namespace

double blocked_schedule_bytes(std::size_t n, const SolverOptions& options) {
  if (one_block({nullptr, n, n}, options) || !options.look_ahead) return 0.0;
  return static_cast<double>(
      BlockRounds(n, block_ends(n, options), thread_count(options, n, kRowsPerTeamMember)).bytes());
}

SolveResult blocked_factorise(const MatrixView& a, std::span<std::size_t> pivot, ProgressSink& progress,
                              const SolverOptions& options) {
  std::vector<float> scales;
  return blocked_factorise(a, pivot, scales, progress, options);
}

SolveResult blocked_factorise(const MatrixView& a, std::span<std::size_t> pivot, std::vector<float>& scales,
                              ProgressSink& progress, const SolverOptions& options) {
  if (one_block(a, options)) return reference_factorise(a, pivot, progress);
  const BlasSession session;
  return factorise_blocks(a, pivot, scales, progress, options);
}

SolveResult blocked_factorise_and_solve(const MatrixView& a, std::span<cfloat> b, std::span<std::size_t> pivot,
                                        std::vector<float>& scales, ProgressSink& progress,
                                        const SolverOptions& options, const SolveFusions& fusions) {
  if (one_block(a, options)) return reference_complex_solve(a, b, pivot, 1, progress);
  const BlasSession session;
  return factorise_and_solve(a, b, pivot, scales, progress, options, fusions);
}

bool blocked_substitute(const MatrixView& a, std::span<cfloat> b, std::span<const std::size_t> pivot,
                        ProgressSink& progress, const SolverOptions& options) {
  if (one_block(a, options)) return substitute_factors(a, b, pivot, progress);
  return substitute_by_blocks(a, b, pivot, progress, options);
}

SolveResult blocked_complex_solve(const MatrixView& a, std::span<cfloat> b,
                                  std::span<std::size_t> pivot, int mode, ProgressSink& progress,
                                  const SolverOptions& options) {
  if (mode >= 0) {
    std::vector<float> scales;
    return blocked_factorise_and_solve(a, b, pivot, scales, progress, options, {});
  }
  SolveResult result;
  result.cancelled = !blocked_substitute(a, b, pivot, progress, options);
  return result;
}

SolveResult blocked_solve_once(const MatrixView& a, std::span<cfloat> b, std::span<std::size_t> pivot,
                               ProgressSink& progress, const SolverOptions& options, const BesideBackward& beside,
                               std::span<const float> row_scales) {
  std::vector<float> scales;
  return blocked_factorise_and_solve(a, b, pivot, scales, progress, options,
                                     {.known_row_scales = row_scales, .beside_back_substitution = beside});
}

}  // namespace solver
