#pragma once

#include <memory>
#include <string>

#include "computation/busy_notice.h"

class ComputationPipeline;
class CVORN_WINView;
class SolverPort;
namespace platform {
class Prompt;
}

// The computation commands of the view.
inline constexpr int kIdKeisanKeisan = 32816;    // "計算"
inline constexpr int kIdKeisanCaldata = 32839;   // "連続計算用データ作成"
inline constexpr int kIdKontaHassei = 32810;     // "コンター発生"
inline constexpr int kIdDgmapZenkinyum = 32843;  // "マウス指定" (full digital map)
inline constexpr int kIdDgmapZenkinyuz = 32844;  // "座標入力" (full digital map)

// What the view's computation needs from the program.
struct ViewComputationServices {
  // Shows "CALデータ作成中" while the zones are built; may be empty.
  BusyNoticeFactory busyNotice;
  // The start folder (where "CALC.DAT" is), without a trailing '/'.
  std::string startFolder;
  // The solver libraries of the program, shared by every view.
  std::shared_ptr<SolverPort> solvers;
};

// Gives the view its computation pipeline and binds, over their
// placeholders: the two computation commands; the result import that
// contour generation and the two full digital-map commands run first (the
// rest of those commands stays not available until its part is bound); and
// the view's computation hooks: whether its solver still runs, and, when the
// program ends while it runs, the removal of the case's pending result
// status, since those results will never come.
// The pipeline lives as long as the view's commands; it is returned for
// callers that look at it.
std::shared_ptr<ComputationPipeline> bind_view_computation_commands(CVORN_WINView& view, platform::Prompt& prompt,
                                                                   ViewComputationServices services);

// The result import of the commands that need the results: 0 imported (and
// the view redrawn), -2 nothing to import, -3 imported before.
int import_view_results(CVORN_WINView& view, ComputationPipeline& pipeline);
