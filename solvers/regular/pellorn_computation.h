#pragma once

// Pellorn's part of a computation: one regular wave over all zones, from
// the data file to the listing and the result file.

#include <vector>

#include "solvers/common/entry_frame.h"
#include "solvers/common/numerics/boundary_elements/bem_system.h"

namespace solver {

// Bytes of Pellorn's arrays: 8 NBs^2 + 8 NBs + 8 MBs^2 + 32 NGs MBs + 40 MBs
// + 16 NGs MFs + 60 NGs + 8 MIs.
double pellorn_memory_estimate(const ArrayBounds& bounds);

// Bytes a Pellorn run holds at its peak for these bounds, in the solver
// form of the options in force: its system (system_peak_bytes), the
// elements and evaluation points of the data, and the potentials and
// results of one zone's points.
double pellorn_peak_need(const ArrayBounds& bounds);

class PellornComputation final : public LibraryComputation {
 public:
  std::string_view title() const override { return "規則波計算中 - "; }
  double memory_estimate(const ArrayBounds& bounds) const override {
    return pellorn_memory_estimate(bounds);
  }
  double peak_memory_need(const ArrayBounds& bounds) const override {
    return pellorn_peak_need(bounds);
  }
  bool allocate(const ArrayBounds& bounds) override;
  void fit_bounds_to_data(ArrayBounds& bounds, std::string_view cal_text) const override {
    solver::fit_bounds_to_data(bounds, cal_text);
  }
  void release() override;
  RunOutcome run(RunFiles& files) override;

 private:
  BemSystem system_;
  std::vector<cfloat> phi_;  // wave potential at the points of one zone
};

}  // namespace solver
