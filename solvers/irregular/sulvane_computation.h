#pragma once

// Sulvane's part of a computation. This version reads and lists the data
// file; the division of the spectrum into components and their
// accumulation are not built in yet, so a run ends refused (result 1) after
// the data are listed, and leaves no result file.

#include "solvers/common/bem_system.h"
#include "solvers/common/entry_frame.h"

namespace solver {

// Bytes of Sulvane's arrays: Pellorn's and the pivot vector of 4 NBs.
double sulvane_memory_estimate(const ArrayBounds& bounds);

class SulvaneComputation final : public LibraryComputation {
 public:
  std::string_view title() const override { return "不規則波計算中 - "; }
  double memory_estimate(const ArrayBounds& bounds) const override {
    return sulvane_memory_estimate(bounds);
  }
  bool allocate(const ArrayBounds& bounds) override;
  void release() override;
  RunOutcome run(RunFiles& files) override;

 private:
  BemSystem system_;
};

// The message of a run refused because the irregular-wave components are
// not available in this version.
inline constexpr std::string_view kSulvaneNotAvailable =
    "この版では不規則波の計算 (周期・方向分割) はまだ使えません.";

}  // namespace solver
