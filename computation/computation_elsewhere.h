#pragma once

#include <functional>
#include <string>

#include "model/change/running_computation.h"

class CVORN_WINDoc;

// A computation of a document's plan that runs elsewhere: another program
// (the batch runner) or the interrupted run of an earlier document of the
// plan holds the start folder's computation lock under the plan's data.
// The document knows of it from its first window on: the questions before
// a change that would discard its results come, and nothing is imported
// until it has ended. It cannot be interrupted from here.
class ComputationElsewhere final : public RunningComputation {
 public:
  // `startFolder` gives the start folder when asked (start-up learns it
  // after the first windows are made); empty: none known yet.
  ComputationElsewhere(const CVORN_WINDoc& doc, std::function<std::string()> startFolder);

  bool running() const override;
  bool interruptible() const override { return false; }
  void interrupt() override {}

 private:
  const CVORN_WINDoc& m_doc;
  std::function<std::string()> m_startFolder;
};

// True while a holder of the computation lock of `startFolder` computes
// the plan of `doc` (its data as its path names it).
bool plan_computed_elsewhere(const CVORN_WINDoc& doc, const std::string& startFolder);
