#pragma once

namespace solver {

// What a computation is doing when it reports how far it is. The entry
// frame shows each stage on its own bar of the progress box, in this order.
enum class Stage {
  frequency,    // the frequency components of a spectrum
  direction,    // the directions of one frequency
  assembly,     // the element rows of one zone's part of the system
  solve_rows,   // rows scanned, eliminated or substituted by the dense solver
  zone,         // the zones whose evaluation points are computed
  evaluation,   // the evaluation points of one zone
  elimination,  // the elimination steps (or blocks of them) of the dense solver
};

// Where the numerics report how far they are and learn of a cancel.
// report() is called very often (once per eliminated row), so an
// implementation must be cheap when nothing is pending.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;

  // `stage` is at `percent` (0 to 100). Returns false when the user has
  // asked to cancel and confirmed it: the caller then stops at once and
  // reports the cancel upwards.
  virtual bool report(Stage stage, int percent) = 0;
};

// A sink that shows nothing and never cancels.
class NullProgress final : public ProgressSink {
 public:
  bool report(Stage, int) override { return true; }
};

}  // namespace solver
