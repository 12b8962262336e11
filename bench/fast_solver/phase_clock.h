#pragma once

// The phases of a whole solver run told apart by the stages its numerics
// report, for the phase benchmarks: reading (with, in Sulvane, the division
// of each frequency), assembly, factorisation, solve, evaluation and files.

#include <array>
#include <chrono>
#include <functional>

#include "solvers/common/numerics/progress_sink.h"

namespace solver::bench {

using Clock = std::chrono::steady_clock;

enum Phase { kRead, kAssembly, kFactorisation, kSolve, kEvaluation, kFiles, kPhases };
inline constexpr std::array<const char*, kPhases> kPhaseNames = {
    "read", "assembly", "factorisation", "solve", "evaluation", "files"};

using PhaseSeconds = std::array<double, kPhases>;

// Rows scanned and elimination steps are the factorisation until its last
// step, rows substituted after it the solve. The start of a frequency
// calls `on_frequency` (with the seconds so far) and counts as reading.
class PhaseClock final : public ProgressSink {
 public:
  explicit PhaseClock(Clock::time_point start) : mark_(start) {}

  std::function<void(const PhaseSeconds&)> on_frequency;

  bool report(Stage stage, int percent) override {
    Phase next = phase_;
    switch (stage) {
      case Stage::frequency:
        enter(kRead);
        if (on_frequency) on_frequency(seconds_);
        return true;
      case Stage::assembly:
        next = kAssembly;
        eliminated_ = false;
        break;
      case Stage::elimination:
        next = kFactorisation;
        eliminated_ = percent >= 100;
        break;
      case Stage::solve_rows: next = eliminated_ ? kSolve : kFactorisation; break;
      case Stage::zone:
      case Stage::evaluation: next = kEvaluation; break;
      default: break;
    }
    if (next != phase_) enter(next);
    return true;
  }

  void enter(Phase next) {
    const Clock::time_point now = Clock::now();
    seconds_[phase_] += std::chrono::duration<double>(now - mark_).count();
    mark_ = now;
    phase_ = next;
  }

  const PhaseSeconds& seconds() const { return seconds_; }

 private:
  Phase phase_ = kRead;
  bool eliminated_ = false;
  Clock::time_point mark_;
  PhaseSeconds seconds_{};
};

inline double sum_of(const PhaseSeconds& s) {
  double whole = 0.0;
  for (double v : s) whole += v;
  return whole;
}

}  // namespace solver::bench
