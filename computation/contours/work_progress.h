#pragma once

// The progress of a long computation loop as the loop sees it: a bar range,
// one step at a time, and the question whether the user asked to stop.
// The view runs the loops under its cancellable notice; tests and batch
// callers pass their own implementation or none.
class WorkProgress {
 public:
  virtual ~WorkProgress() = default;
  // The bar runs from 0 to `upper` (0 or less: an empty bar).
  virtual void SetRange(int upper) = 0;
  // Advances the bar by one, never beyond its range.
  virtual void Step() = 0;
  // Lets waiting events run and answers whether the user confirmed the stop.
  virtual bool Cancelled() = 0;
};

// A loop that nobody watches: it never stops early.
class NoProgress final : public WorkProgress {
 public:
  void SetRange(int) override {}
  void Step() override {}
  bool Cancelled() override { return false; }
};
