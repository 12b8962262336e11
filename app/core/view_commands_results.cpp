#include "app/core/view_commands_results.h"
#include "editing/modes/command_ids.h"

#include <utility>

#include "app/core/view.h"
#include "app/core/view_commands_computation.h"
#include "computation/results/contour_notice_progress.h"
#include "computation/results/contour_dialog_model.h"
#include "computation/results/contour_edit.h"
#include "computation/tool_requests.h"
#include "display/colour_bar.h"
#include "platform/dialog_runner.h"

namespace {

constexpr int kColourBarWidth = 160, kColourBarHeight = 14;

// What a command asked of the view once it has run. The commands name the
// view as the origin of their commits: the commit repaints the other views,
// the outcome this one.
void finish(CVORN_WINView& view, const CommandOutcome& outcome) {
  if (outcome.redraw) view.OnHjSaihyouji();
}

// The contour dialog shows the colour maps' ramp under its colour range:
// the picture is set before the view's dialogs run it.
class ColourBarDialogs final : public platform::DialogRunner {
 public:
  explicit ColourBarDialogs(platform::DialogRunner& dialogs) : dialogs_(dialogs) {}
  bool run(platform::DialogModel& dialog) override {
    dialog.field(CContrDlg::kColourBar).picture =
        std::make_shared<const platform::PixelImage>(colour_bar_image(kColourBarWidth, kColourBarHeight));
    return dialogs_.run(dialog);
  }

 private:
  platform::DialogRunner& dialogs_;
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
  auto shared = std::make_shared<ViewResultHost>(std::move(host));
  auto dialogs = std::make_shared<ColourBarDialogs>(shared->dialogs);
  view.commands().bind(ID_KONTA_HASSEI, [&view, &prompt, computation, shared, dialogs] {
    const int imported = computation->import_results();
    LazyNoticeProgress notice(prompt, shared->contourNotice);
    finish(view, OnKontaHassei(view.door(), view, imported, prompt, *dialogs, notice.progress(),
                           shared->waitCursor));
  });
  view.commands().bind(ID_KONTA_KAKUNIN, [&view, &prompt, shared] {
    finish(view, OnKontaKakunin(view.door(), view, shared->dialogs, prompt, [&view] { view.OnHjSaihyouji(); }));
  });
  view.commands().bind(ID_DGMAP_ZENKINYUM, [&view, &prompt, computation, shared] {
    const int imported = computation->import_results();
    finish(view, OnDgmapZenkinyum(view.door(), view, imported, prompt, shared->dialogs));
  });
  view.commands().bind(ID_DGMAP_ZENKINYUZ, [&view, &prompt, computation, shared] {
    const int imported = computation->import_results();
    finish(view, OnDgmapZenkinyuz(view.door(), view, imported, prompt, shared->dialogs));
  });
}
