#include "app/core/view_commands_computation.h"

#include <utility>

#include "app/core/view.h"
#include "computation/cal_threads.h"
#include "computation/computation_pipeline.h"
#include "solvers/client/data_path.h"

namespace {

// The case's result status file, name.YNO, of a computation cut off while
// it runs: its results will never come, so nothing may claim they are
// pending.
void remove_pending_status(const ComputationPipeline& pipeline) {
  if (!pipeline.ComputationRunning()) return;
  const D_CalData& block = pipeline.Launcher()->Block();
  remove_nocase(std::string(block.pFolder, static_cast<std::size_t>(block.nFolderLen)),
                std::string(block.pName, static_cast<std::size_t>(block.nNameLen)) + ".YNO");
}

}  // namespace

int import_view_results(CVORN_WINView& view, ComputationPipeline& pipeline) {
  const int imported = pipeline.CalDat_Read();
  if (imported == 0) view.OnHjSaihyouji();
  return imported;
}

std::shared_ptr<ComputationPipeline> bind_view_computation_commands(CVORN_WINView& view, platform::Prompt& prompt,
                                                                   ViewComputationServices services) {
  PipelineServices pipelineServices{&prompt, std::move(services.busyNotice), std::move(services.startFolder),
                                    std::move(services.solvers), [&view] { view.OnHjSaihyouji(); }};
  auto pipeline =
      std::make_shared<ComputationPipeline>(*view.GetDocument(), view.m_Gamen, view.m_nToolMode, std::move(pipelineServices));

  platform::CommandTable& commands = view.commands();
  commands.bind(kIdKeisanKeisan, [pipeline] { pipeline->OnKeisanKeisan(); });
  commands.bind(kIdKeisanCaldata, [pipeline] { pipeline->OnKeisanCaldata(); });
  for (const int id : {kIdKontaHassei, kIdDgmapZenkinyum, kIdDgmapZenkinyuz}) {
    commands.bind(id, [&view, pipeline, id] {
      if (import_view_results(view, *pipeline) != -2) view.not_available(id);
    });
  }
  // The commands and the hooks share the pipeline; all of them are members
  // of the view, destroyed before the screen transform and tool mode.
  view.computation.running = [pipeline] { return pipeline->ComputationRunning(); };
  view.computation.abandon = [pipeline] { remove_pending_status(*pipeline); };
  return pipeline;
}
