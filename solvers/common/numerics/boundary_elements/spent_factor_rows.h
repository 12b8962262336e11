#pragma once

// The single-layer rows of a run's evaluation points, formed beside the
// back substitution of its only solve, in the multipliers of the
// factorisation, which that solve has spent: the back substitution reads
// only the upper triangle, and the cores it leaves idle form the rows the
// evaluation would form after it. No memory beyond the matrix: the
// strictly lower triangle of order 4,000 holds 1,990 rows of 4,000
// elements. Each point's row runs on from one matrix row's part to the
// next one's, and keeps clear of the cache line of the diagonal, which the
// back substitution reads.

#include <atomic>
#include <complex>
#include <cstddef>
#include <span>
#include <vector>

#include "solvers/common/numerics/dense_lu/dense_matrix.h"
#include "solvers/common/numerics/solver_options.h"
#include "solvers/common/numerics/boundary_elements/zone_model.h"

namespace solver {

class SpentFactorRows {
 public:
  // What the layout keeps for each point, beside the matrix.
  static constexpr std::size_t kBytesPerPoint = 48;

  // Lays out the points of `model` (zone by zone, each zone's in order) in
  // the strictly lower triangle of `spent`, as many as it holds; no row is
  // formed yet, and none is held.
  void lay_out(const ZoneModel& model, const MatrixView& spent);

  // Forms the laid-out rows on the worker pool, up to `options.threads`
  // threads, until all are formed or `stop` is set (the rows being formed
  // then are finished). The model must be the one laid out, its wave
  // numbers set. Rows left unformed (also after a failure to get memory or
  // threads) are not held.
  void form(const ZoneModel& model, const std::atomic<bool>& stop, const SolverOptions& options) noexcept;

  // Whether the row of point p of zone g is held, formed for (x, y).
  bool holds(std::size_t zone, std::size_t point, float x, float y) const;

  // phi plus the sum of row[j] sigma[j] over the held row of point p of
  // zone g, in element order: add_source_field's value bit for bit.
  std::complex<float> add_source_field(std::size_t zone, std::size_t point, std::complex<float> phi,
                                       std::span<const std::complex<float>> sigma) const;

  // Holds nothing (the matrix is used again).
  void clear();

 private:
  // Where a point's row starts in the triangle, and for which point.
  struct Slot {
    std::size_t row = 0, column = 0;
    float x = 0.0f, y = 0.0f;
    bool formed = false;
  };
  struct Point {
    std::size_t zone, point;
  };
  static_assert(sizeof(Slot) + sizeof(Point) <= kBytesPerPoint);

  // Entries of matrix row i the rows may take: those before the diagonal's
  // cache line.
  static std::size_t room(std::size_t i);
  // Calls piece(first entry, count) for the consecutive parts of `count`
  // entries from `slot` on.
  template <typename Piece>
  void for_each_piece(const Slot& slot, std::size_t count, Piece piece) const;

  MatrixView spent_;
  std::vector<std::vector<Slot>> zones_;  // the laid-out points of each zone
  std::vector<Point> points_;             // every laid-out point, in order
};

}  // namespace solver
