#pragma once

#include <functional>
#include <memory>
#include <string>

#include "computation/busy_notice.h"

class ComputationPipeline;
class CVORN_WINView;
class SolverPort;
namespace platform {
class Prompt;
}

// What the view's computation needs from the window system (the host of
// the command group).
struct ViewComputationHost {
  // Shows "CALデータ作成中" while the zones are built; may be empty.
  BusyNoticeFactory busyNotice;
  // The start folder (where "CALC.DAT" is), without a trailing '/'; asked
  // when the first command runs, since start-up learns it only after the
  // document windows of the command line are open. Empty: "".
  std::function<std::string()> startFolder;
  // The solver libraries of the program, shared by every view.
  std::shared_ptr<SolverPort> solvers;
};

// The computation commands of one view: their pipeline, made at the first
// use. The computation they launch is the document's. Made for a document
// that holds none, it gives the document what it must know of a
// computation of its plan that runs elsewhere.
class ViewComputation {
 public:
  ViewComputation(CVORN_WINView& view, platform::Prompt& prompt, ViewComputationHost services);
  ~ViewComputation();
  ViewComputation(const ViewComputation&) = delete;
  ViewComputation& operator=(const ViewComputation&) = delete;

  ComputationPipeline& pipeline();
  // True while a computation of the view's document runs (started from
  // this window or another, or found running under its data).
  bool running() const;
  // The result import of the commands that need the results: 0 imported
  // (and the view redrawn), -2 nothing to import, -3 imported before.
  int import_results();

 private:
  CVORN_WINView& view_;
  platform::Prompt& prompt_;
  ViewComputationHost services_;
  std::unique_ptr<ComputationPipeline> pipeline_;
};

// Gives the view its computation and binds, over their placeholders: the
// two computation commands; the result import that contour generation and
// the two full digital-map commands run first (the rest of those commands
// stays not available until its part is bound). The pipeline lives as long
// as the view's commands; it is returned for the result commands and for
// callers that look at it.
std::shared_ptr<ViewComputation> bind_view_computation_commands(CVORN_WINView& view, platform::Prompt& prompt,
                                                                ViewComputationHost services);
