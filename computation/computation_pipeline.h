#pragma once

#include <functional>
#include <memory>
#include <string>

#include "computation/busy_notice.h"
#include "computation/refusal.h"
#include "computation/tool_requests.h"
#include "model/change/document_door.h"
#include "model/change/launched_computation.h"

class CCalThreads;
class CVORN_WINDoc;
class OwnedCalData;
class SolverPort;
namespace platform {
class ComputationLock;
class Prompt;
}

// What the pipeline needs from the window system.
struct PipelineHost {
  platform::Prompt* prompt = nullptr;
  // Shows "CALデータ作成中" while the zones are built; may be empty.
  BusyNoticeFactory busyNotice;
  // The start folder (where "CALC.DAT" is), without a trailing '/'.
  std::string startFolder;
  // The solver libraries; shared with a running computation.
  std::shared_ptr<SolverPort> solvers;
  // The view's general redraw request; may be empty.
  std::function<void()> redraw;
};

// The road of one computation for one view: the two computation commands
// (zones, computation data and case files, solver launch) and the result
// import. The view owns one; the document and the view's tool requests
// outlive it. The computation frame is the document's (its computation area
// at its screen angle), whichever window starts it, and so is the launched
// computation: the document holds it, whatever windows close. While the
// computation data are prepared the view is in the mode of the mode table
// that says so. Runs on the UI thread; the solver runs on the launcher's
// worker thread.
class ComputationPipeline {
 public:
  // The pipeline changes the document through `door` (its view as origin).
  ComputationPipeline(DocumentDoor door, ToolModeRequests& tools, PipelineHost services);
  ~ComputationPipeline();
  ComputationPipeline(const ComputationPipeline&) = delete;
  ComputationPipeline& operator=(const ComputationPipeline&) = delete;

  // Menu "計算" (mode 0) and "連続計算用データ作成" (mode 1).
  void OnKeisanKeisan();
  void OnKeisanCaldata();

  // Checks the plan and rebuilds the zone lists: 0 go on, -1 refused.
  int Make_D_CalData(int mode);
  // Writes the computation data and case files; in mode 0 then asks,
  // tests "CALC.DAT" and starts the solver.
  void Make_D_CalFile(int mode);
  // Reads pending results into the document: 0 imported (and saved), -2
  // nothing to import, -3 imported before.
  int CalDat_Read();

  // The launcher of the last computation this pipeline started, or null.
  CCalThreads* Launcher() const { return m_pCalThreads.get(); }
  // True while a computation of the document's plan runs: the document's
  // own (started from any of its windows), or one that holds the start
  // folder's computation lock under its data.
  bool ComputationRunning() const;

 private:
  double Angle() const;
  // The zone lists built from the plan, the walked marks kept on the lines.
  MaybeRefusal build_walked_zones();
  // The settings take the wave length computed, through a commit when it
  // differs from theirs.
  void keep_wave_length(double wave_length);
  // `launched`: what the computation is made from, kept by the document.
  void Launch(std::unique_ptr<OwnedCalData> block, platform::ComputationLock lock, LaunchedComputation launched);
  void Tell(const std::string& text, const std::string& caption) const;

  DocumentDoor m_door;
  const CVORN_WINDoc& m_doc;
  ToolModeRequests& m_tools;
  PipelineHost m_services;
  std::shared_ptr<CCalThreads> m_pCalThreads;
};
