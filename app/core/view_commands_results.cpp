#include "app/core/view_commands_results.h"

#include <utility>

#include "app/core/view.h"
#include "app/core/view_commands_computation.h"
#include "computation/contour_notice_progress.h"
#include "computation/result_view_state.h"

namespace {

// The view members a result command reads and sets, mirrored into its
// state around each command; the rest of the state belongs to the
// commands alone.
struct ResultCommandRun {
  CVORN_WINView& view;
  ResultViewState& state;
  ResultCommandRun(CVORN_WINView& v, ResultViewState& s) : view(v), state(s) {
    state.m_nToolMode = view.m_nToolMode;
    state.m_nPickMesh = view.m_nPickMesh;
  }
  void finish(const CommandOutcome& outcome) {
    view.m_nToolMode = state.m_nToolMode;
    view.m_nPickMesh = state.m_nPickMesh;
    if (outcome.redraw) view.OnHjSaihyouji();
  }
};

// The notice made on the first use of the bar.
class LazyNoticeProgress {
 public:
  LazyNoticeProgress(platform::Prompt& prompt, const std::function<std::unique_ptr<ContourNotice>()>& make)
      : progress_(prompt, [this] { return notice_ && notice_->take_cancel_press(); },
                  [this, &make](int position, int range) {
                    if (!notice_ && make) notice_ = make();
                    if (notice_) notice_->show(position, range);
                  }) {}
  WorkProgress& progress() { return progress_; }

 private:
  std::unique_ptr<ContourNotice> notice_;
  ContourNoticeProgress progress_;
};

}  // namespace

void bind_view_result_commands(CVORN_WINView& view, platform::Prompt& prompt,
                               std::shared_ptr<ViewComputation> computation, ViewResultHost host) {
  auto state = std::make_shared<ResultViewState>();
  auto shared = std::make_shared<ViewResultHost>(std::move(host));
  view.commands().bind(kIdKontaHassei, [&view, &prompt, computation, state, shared] {
    const int imported = computation->import_results();
    ResultCommandRun run(view, *state);
    LazyNoticeProgress notice(prompt, shared->contourNotice);
    run.finish(OnKontaHassei(*view.GetDocument(), *state, imported, prompt, shared->runContourDialog, view.m_Gamen,
                             notice.progress()));
  });
  view.commands().bind(kIdDgmapZenkinyuz, [&view, &prompt, computation, state, shared] {
    const int imported = computation->import_results();
    ResultCommandRun run(view, *state);
    run.finish(OnDgmapZenkinyuz(*view.GetDocument(), *state, imported, prompt, shared->runDigitalMapDialog));
  });
}
