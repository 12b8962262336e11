#pragma once

// The boundary-element system of one wave component over all zones: the
// assembly of the source-strength equations, their solution, and the wave
// field at evaluation points from the solved strengths.

#include <complex>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "solvers/common/numerics/dense_lu/lu_decomposition.h"
#include "solvers/common/numerics/boundary_elements/green_rows.h"
#include "solvers/common/numerics/boundary_elements/parallel_assembly.h"
#include "solvers/common/numerics/progress_sink.h"
#include "solvers/common/numerics/dense_lu/row_scale_squares.h"
#include "solvers/common/numerics/boundary_elements/spent_factor_rows.h"
#include "solvers/common/numerics/dense_lu/untouched_entries.h"
#include "solvers/common/numerics/boundary_elements/zone_model.h"

namespace solver {

enum class SolveOutcome {
  solved,
  matrix_error,  // singular system: the caller lists the matrix-error block and ends the run
  cancelled,     // a cancel was confirmed on one of the bars
  out_of_memory, // the system did not fit in memory
  bad_model,     // the zones' element ranges do not fit together (see zone_model_fits)
};

// True when every zone's offshore, reflecting and depth-line ranges lie in its
// elements in that order, and the offshore elements of each zone are as many
// as the previous zone's depth-line elements: the conditions under which the
// assembly stays inside the system.
bool zone_model_fits(const ZoneModel& model);

// Directions that solve_next_directions solves together at most: their
// right-hand sides side by side take this many times the system order of
// complex values.
inline constexpr std::size_t kJointDirections = 16;

class BemSystem {
 public:
  // Allocates the system for orders up to `max_order` and zones of up to
  // `max_zone_elements` elements. Returns false when the memory is not there.
  bool allocate(std::size_t max_order, std::size_t max_zone_elements);

  // First direction of a frequency: sets each zone's wavelength and wave
  // number for the component's period, assembles the whole system, factorises
  // it and solves it (progress: assembly, solve_rows, elimination).
  SolveOutcome solve_first_direction(ZoneModel& model, const WaveComponent& component,
                                     ProgressSink& progress);

  // The first direction of a frequency and the only one its factors solve:
  // as solve_first_direction, and in the multi-core form, while the back
  // substitution runs, the other cores form the single-layer rows of the
  // model's evaluation points in the spent multipliers (spent_rows), where
  // evaluate_zone takes them. The factorisation is not kept: a next
  // direction is a first one again.
  SolveOutcome solve_only_direction(ZoneModel& model, const WaveComponent& component, ProgressSink& progress);

  // The evaluation rows of the last solve_only_direction, until the next
  // solve.
  const SpentFactorRows& spent_rows() const { return spent_rows_; }

  // A later direction of the same frequency: only the right-hand side is
  // formed; the kept factorisation solves it. The model must be unchanged;
  // without a kept factorisation this is a first direction.
  SolveOutcome solve_next_direction(ZoneModel& model, const WaveComponent& component,
                                    ProgressSink& progress);

  // A first direction as solve_first_direction, but only assembled and
  // factorised: solve_next_directions then solves it with the others.
  SolveOutcome factorise_first_direction(ZoneModel& model, const WaveComponent& component,
                                         ProgressSink& progress);

  // Directions of the same frequency at once (the first of them too, after
  // factorise_first_direction): their right-hand sides formed and solved
  // together by the kept factorisation (progress: solve_rows), each one's
  // strengths those of its own solve, bit for bit; direction_solution
  // gives them. The model must be unchanged; without a kept factorisation
  // they are solved one after the other, the first of them as a first
  // direction.
  SolveOutcome solve_next_directions(ZoneModel& model, std::span<const WaveComponent> components,
                                     ProgressSink& progress);

  // Only the assembly of a first direction: wave numbers, right-hand side and
  // matrix, left unfactorised (for measurements and checks of the matrix).
  SolveOutcome assemble_first_direction(ZoneModel& model, const WaveComponent& component,
                                        ProgressSink& progress);

  // Source strengths of zone g (0-based) after a solve, in element order.
  const std::vector<cfloat>& zone_solution(std::size_t zone) const { return solution_[zone]; }

  // Source strengths of zone g of direction d (0-based, in the order given)
  // of the last solve_next_directions.
  const std::vector<cfloat>& direction_solution(std::size_t direction, std::size_t zone) const {
    return direction_solutions_[direction][zone];
  }
  // Every zone's strengths of direction d, handed over (left empty here).
  std::vector<std::vector<cfloat>> take_direction_solution(std::size_t direction) {
    return std::move(direction_solutions_[direction]);
  }

  std::size_t order() const { return order_; }

  // The system matrix after assembly (before a solve) or its factors after;
  // element (i, j), 0-based.
  cfloat matrix(std::size_t i, std::size_t j) const { return matrix_.data()[i * order_ + j]; }

 private:
  enum class Factors { kept, spent };
  SolveOutcome solve(ZoneModel& model, const WaveComponent& component, bool first, ProgressSink& progress,
                     Factors factors = Factors::kept);
  // The decomposition in the form the options in force name.
  LuDecomposition& decomposition();
  // The assembled system of order_ into its factors and pivots.
  SolveOutcome factorise(ProgressSink& progress);
  SolveOutcome prepare(ZoneModel& model, const WaveComponent& component, bool& first,
                       ProgressSink& progress);
  void set_wave_numbers(ZoneModel& model, float period) const;
  void form_right_hand_side(const ZoneModel& model, const WaveComponent& component);
  // Splits the solution `x` (system order) into the zones' strengths.
  void split_by_zones(const ZoneModel& model, std::span<const cfloat> x,
                      std::vector<std::vector<cfloat>>& zones) const;
  SolveOutcome solve_directions_together(ZoneModel& model, std::span<const WaveComponent> components,
                                         std::size_t first, ProgressSink& progress);
  bool assemble(const ZoneModel& model, ProgressSink& progress);
  bool assemble_zone(const Zone& z, float f, const ZoneRows& at, ProgressSink& progress);

  bool factorised_ = false;
  std::size_t order_ = 0;
  std::size_t bc_rows_ = 0;
  UntouchedEntries matrix_;  // cleared by each first direction
  std::vector<cfloat> rhs_;
  LuDecomposition lu_;  // the factors (in matrix_), their pivots and rows' scales
  std::vector<cfloat> normal_row_;
  std::vector<cfloat> green_row_;
  ElementWork work_;
  std::vector<std::vector<cfloat>> solution_;
  std::vector<cfloat> joint_rhs_;  // the right-hand sides solved together, side by side
  std::vector<std::vector<std::vector<cfloat>>> direction_solutions_;
  SpentFactorRows spent_rows_;
  RowScaleSquares row_scales_;  // of the last multi-core assembly
};

// The complex wave potential at (x, y) in zone g (0-based) after a solve:
// the incident wave (zone 1 only) plus the field of the zone's sources.
cfloat wave_potential(const ZoneModel& model, const BemSystem& system,
                      const WaveComponent& component, std::size_t zone, float x, float y);

// The same through a caller's row buffer of at least NA entries, so that
// a loop over many points allocates nothing.
cfloat wave_potential(const ZoneModel& model, const BemSystem& system,
                      const WaveComponent& component, std::size_t zone, float x, float y,
                      std::vector<cfloat>& row);

// phi at every evaluation point of zone g (0-based), in file order, into
// `phi`. Reports the evaluation stage at 100 p / P before point p; returns
// false as soon as a cancel is confirmed. A zone without evaluation points
// reports nothing.
bool evaluate_zone(const ZoneModel& model, const BemSystem& system, const WaveComponent& component,
                   std::size_t zone, ProgressSink& progress, std::vector<cfloat>& phi);

// Kd = |phi| (the incident wave has amplitude 1).
float wave_height_ratio(cfloat phi);

}  // namespace solver
