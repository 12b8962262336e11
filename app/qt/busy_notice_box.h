#pragma once

#include "computation/busy_notice.h"

class QWidget;

// The modeless notice without buttons that the view shows while a step
// runs on the GUI thread ("CALデータ作成中"): a small box over `parent` (the
// active window when null), painted before the step starts.
BusyNoticeFactory busy_notice_box_factory(QWidget* parent = nullptr);
