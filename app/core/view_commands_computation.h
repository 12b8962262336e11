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

// The computation of one view: its pipeline, made at the first use.
class ViewComputation {
 public:
  ViewComputation(CVORN_WINView& view, platform::Prompt& prompt, ViewComputationHost services);
  ~ViewComputation();
  ViewComputation(const ViewComputation&) = delete;
  ViewComputation& operator=(const ViewComputation&) = delete;

  ComputationPipeline& pipeline();
  // True while the view's solver runs.
  bool running() const;
  // The program ends while the solver runs: the case's pending result
  // status is removed, since those results will never come.
  void abandon();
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
// stays not available until its part is bound); and the view's computation
// hooks (running, abandon). The computation lives as long as the view's
// commands; it is returned for the result commands and for callers that
// look at it.
std::shared_ptr<ViewComputation> bind_view_computation_commands(CVORN_WINView& view, platform::Prompt& prompt,
                                                                ViewComputationHost services);
