#pragma once

#include "computation/contours/work_progress.h"

// Records the bar and answers "stop" once `stop_after` steps were made
// (never while it is negative).
class CountingProgress final : public WorkProgress {
 public:
  explicit CountingProgress(int stop_after = -1) : stop_after_(stop_after) {}
  void SetRange(int upper) override { range = upper; }
  void Step() override {
    if (steps < range) ++steps;
    ++calls;
  }
  bool Cancelled() override { return stop_after_ >= 0 && calls >= stop_after_; }

  int range = 0;
  int steps = 0;
  int calls = 0;

 private:
  int stop_after_;
};
