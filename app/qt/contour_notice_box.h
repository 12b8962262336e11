#pragma once

#include <memory>

#include "app/core/view_commands_results.h"

class QWidget;

// The notice "ｺﾝﾀｰﾃﾞｰﾀ作成中" on Qt: a bar and a "キャンセル" button over
// `parent` (the active window when null). The loops it watches run on the
// GUI thread and let events run at each step, so the box takes the input of
// the program while it is up: nothing may change the results meanwhile.
std::unique_ptr<ContourNotice> make_contour_notice_box(QWidget* parent = nullptr);
