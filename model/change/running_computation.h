#pragma once

// The computation of a document's plan, as the document holds it from its
// launch to the import of its results: started from any window of the
// document, it outlives the window that started it. Also one that another
// program runs under the plan's data (the start folder's computation lock
// names it), which the document only knows of.
class RunningComputation {
 public:
  virtual ~RunningComputation() = default;

  // True while it runs.
  virtual bool running() const = 0;
  // True for a computation of this program, which interrupt() stops.
  virtual bool interruptible() const = 0;
  // Stops it at its next step, as the progress box's Cancel answered Yes
  // does (without the question), and removes its result status, so that
  // nothing of it is ever imported. Nothing for one that has ended or is
  // not interruptible.
  virtual void interrupt() = 0;
};
