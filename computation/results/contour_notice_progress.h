#pragma once

// The progress of triangulation and contour tracing as the modeless notice
// "ｺﾝﾀｰﾃﾞｰﾀ作成中" shows it: a bar, and a "キャンセル" button whose press asks
// "処理を中断します"; only OK stops the loop, after its current step.

#include <functional>

#include "computation/contours/work_progress.h"

namespace platform {
class Prompt;
}

class ContourNoticeProgress final : public WorkProgress {
 public:
  static constexpr const char* kTitle = "ｺﾝﾀｰﾃﾞｰﾀ作成中";

  // `take_cancel_press` answers once for every press of the notice's
  // button (and lets waiting events run); `show` draws the bar.
  ContourNoticeProgress(platform::Prompt& prompt, std::function<bool()> take_cancel_press,
                        std::function<void(int position, int range)> show = {});

  void SetRange(int upper) override;
  void Step() override;
  bool Cancelled() override;

  int Position() const { return position_; }

 private:
  platform::Prompt& prompt_;
  std::function<bool()> take_cancel_press_;
  std::function<void(int, int)> show_;
  int range_ = 0;
  int position_ = 0;
  bool cancel_ = false;
};
