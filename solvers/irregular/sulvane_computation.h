#pragma once

// Sulvane's part of a computation: a directional-spectrum sea as the sum of
// its regular components, from the data file to the listing and the result
// file. Each representative frequency is assembled and factorised once;
// its further directions reuse the factorisation for a new right-hand side.

#include <vector>

#include "solvers/common/entry_frame.h"
#include "solvers/common/numerics/boundary_elements/bem_system.h"
#include "solvers/common/numerics/boundary_elements/parallel_evaluation.h"
#include "solvers/common/numerics/solver_options.h"
#include "solvers/irregular/wave_accumulators.h"

namespace solver {

// Bytes of Sulvane's arrays: Pellorn's and the pivot vector of 4 NBs.
double sulvane_memory_estimate(const ArrayBounds& bounds);

// Bytes a Sulvane run holds at its peak for these bounds, in the solver
// form of the options in force: its system (system_peak_bytes), the
// elements and evaluation points of the data, the two accumulators of every
// point, and in the multi-core form the strengths of every direction of a
// frequency and the potentials of one zone's points in all of them.
double sulvane_peak_need(const ArrayBounds& bounds);

class SulvaneComputation final : public LibraryComputation {
 public:
  std::string_view title() const override { return "不規則波計算中 - "; }
  double memory_estimate(const ArrayBounds& bounds) const override {
    return sulvane_memory_estimate(bounds);
  }
  double peak_memory_need(const ArrayBounds& bounds) const override {
    return sulvane_peak_need(bounds);
  }
  bool allocate(const ArrayBounds& bounds) override;
  void fit_bounds_to_data(ArrayBounds& bounds, std::string_view cal_text) const override {
    solver::fit_bounds_to_data(bounds, cal_text);
  }
  void release() override;
  RunOutcome run(RunFiles& files) override;

 private:
  // Solves every component and sums it into `sums`; an outcome when the run
  // must end early.
  bool components(CalData& data, RunFiles& files, WaveAccumulators& sums, RunOutcome& early);
  // Adds the solved component, of energy ratio `energy`, at every
  // evaluation point (progress: zone, evaluation). False on a confirmed cancel.
  bool evaluate(const ZoneModel& model, const WaveComponent& component, float energy,
                WaveAccumulators& sums, ProgressSink& progress);

  // The multi-core form: factorises the system with the first direction of
  // the frequency, then solves all directions together (progress: direction
  // for each, the factorisation's after the first, then the solve's),
  // keeping each direction's strengths; false and `early` when the run
  // must end.
  bool solve_frequency(CalData& data, float period, const std::vector<float>& centres, RunFiles& files,
                       RunOutcome& early);
  void keep_direction(const WaveComponent& component, std::vector<std::vector<cfloat>> strengths);
  // Then adds all directions of the frequency at every point, each point's
  // single-layer row formed once (progress: zone, evaluation). False on a
  // confirmed cancel.
  bool evaluate_frequency(const ZoneModel& model, const std::vector<float>& energy, float period,
                          WaveAccumulators& sums, ProgressSink& progress,
                          const SolverOptions& options);

  BemSystem system_;
  std::vector<cfloat> row_;  // single-layer row of one evaluation point
  std::vector<DirectionField> fields_;  // solved directions of the current frequency
  std::vector<cfloat> phi_;             // potentials of one zone's points, all directions
};

}  // namespace solver
