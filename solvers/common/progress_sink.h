#pragma once

namespace solver {

// Where the numerics report how far they are and learn of a cancel.
// set_bar() is called very often (once per eliminated row), so an
// implementation must be cheap when nothing is pending.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;

  // Sets progress bar `bar` (1000 to 1006) to `percent` (0 to 100).
  // Returns false when the user has asked to cancel and confirmed it:
  // the caller then stops at once and reports the cancel upwards.
  virtual bool set_bar(int bar, int percent) = 0;
};

// A sink that shows nothing and never cancels.
class NullProgress final : public ProgressSink {
 public:
  bool set_bar(int, int) override { return true; }
};

}  // namespace solver
