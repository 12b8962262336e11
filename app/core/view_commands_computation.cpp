#include "app/core/view_commands_computation.h"
#include "editing/modes/command_ids.h"

#include <utility>

#include "app/core/view.h"
#include "computation/computation_elsewhere.h"
#include "computation/computation_pipeline.h"
#include "model/change/vorn_windoc.h"

ViewComputation::ViewComputation(CVORN_WINView& view, platform::Prompt& prompt, ViewComputationHost services)
    : view_(view), prompt_(prompt), services_(std::move(services)) {
  // A document opened while a computation of its plan runs elsewhere knows
  // it from its first window on.
  if (!view_.document().Computation())
    view_.door().hold_computation(std::make_shared<ComputationElsewhere>(view_.document(), services_.startFolder));
}

ViewComputation::~ViewComputation() = default;

ComputationPipeline& ViewComputation::pipeline() {
  if (!pipeline_) {
    PipelineHost services{&prompt_, services_.busyNotice,
                              services_.startFolder ? services_.startFolder() : std::string(), services_.solvers,
                              [&view = view_] { view.OnHjSaihyouji(); }};
    pipeline_ = std::make_unique<ComputationPipeline>(view_.door(), view_, std::move(services));
  }
  return *pipeline_;
}

bool ViewComputation::running() const { return view_.computation_running(); }

int ViewComputation::import_results() {
  const int imported = pipeline().CalDat_Read();
  if (imported == 0) view_.OnHjSaihyouji();
  return imported;
}

std::shared_ptr<ViewComputation> bind_view_computation_commands(CVORN_WINView& view, platform::Prompt& prompt,
                                                                ViewComputationHost services) {
  auto computation = std::make_shared<ViewComputation>(view, prompt, std::move(services));
  platform::CommandTable& commands = view.commands();
  commands.bind(ID_KEISAN_KEISAN, [computation] { computation->pipeline().OnKeisanKeisan(); });
  commands.bind(ID_KEISAN_CALDATA, [computation] { computation->pipeline().OnKeisanCaldata(); });
  for (const int id : {ID_KONTA_HASSEI, ID_DGMAP_ZENKINYUM, ID_DGMAP_ZENKINYUZ}) {
    commands.bind(id, [&view, computation, id] {
      if (computation->import_results() != -2) view.not_available(id);
    });
  }
  // The commands share the pipeline; they are members of the view,
  // destroyed before the tool mode that the pipeline refers to. The running
  // computation is the document's.
  return computation;
}
