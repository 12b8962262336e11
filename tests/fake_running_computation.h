#pragma once

// A computation that a document holds as running until it is told to end
// or is interrupted: for the questions a running computation asks.

#include "model/change/running_computation.h"

class FakeRunningComputation final : public RunningComputation {
 public:
  bool running() const override { return runs; }
  bool interruptible() const override { return true; }
  void interrupt() override {
    ++interrupts;
    runs = false;
  }

  bool runs = true;
  int interrupts = 0;
};
