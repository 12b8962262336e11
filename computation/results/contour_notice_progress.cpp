/*
 * Counts the steps for the notice's bar and turns presses of its button into a confirmed
 * cancellation.
 */
#include "computation/results/contour_notice_progress.h"

#include <utility>

#include "platform/prompt.h"

ContourNoticeProgress::ContourNoticeProgress(platform::Prompt& prompt, std::function<bool()> take_cancel_press,
                                             std::function<void(int, int)> show)
    : prompt_(prompt), take_cancel_press_(std::move(take_cancel_press)), show_(std::move(show)) {}

void ContourNoticeProgress::SetRange(int upper) {
  range_ = upper > 0 ? upper : 0;
  position_ = 0;
  if (show_) show_(position_, range_);
}

void ContourNoticeProgress::Step() {
  if (position_ < range_) ++position_;
  if (show_) show_(position_, range_);
}

bool ContourNoticeProgress::Cancelled() {
  // Handles waiting presses one by one until one is confirmed or none is left. A confirmation is
  // final: SetRange() does not reset it, so a following loop stops too.
  while (!cancel_ && take_cancel_press_ && take_cancel_press_()) {
    const platform::Answer answer =
        prompt_.ask("処理を中断します", "中断", platform::Buttons::OkCancel, platform::Icon::None);
    cancel_ = answer == platform::Answer::Ok;
  }
  return cancel_;
}
