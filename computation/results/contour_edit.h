#pragma once

// The contour picking commands of the menu "コンター編集" and the search for
// the triangulation edge nearest to a point, which the clicks of those
// modes use.

#include <functional>

#include "computation/tool_requests.h"
#include "model/change/document_door.h"

class CContrCfm;
class CVORN_WINDoc;
namespace platform {
class DialogRunner;
class Prompt;
}

// 32811 "マウス指定", 32812 "数値記入", 32813 "連続線削除", 32851 "領域内削除":
// with the contour display on and contour lines of the current kind, the
// view goes into tool mode 105, 106, 107 or 108 (108 also drops the
// deletion polygon being entered). Otherwise nothing happens.
CommandOutcome OnKontaMausu(const DocumentDoor& door, ResultToolRequests& view);
CommandOutcome OnKontaKinyu(const DocumentDoor& door, ResultToolRequests& view);
CommandOutcome OnKontaSakujyo(const DocumentDoor& door, ResultToolRequests& view);
CommandOutcome OnKontaSakujyo2(const DocumentDoor& door, ResultToolRequests& view);

// 32853 "高さ確認": tool mode 114 while the height check dialog runs, 0
// afterwards. `run` shows the opened dialog until it closes.
CommandOutcome OnKontaKakunin(const DocumentDoor& door, ResultToolRequests& view, platform::DialogRunner& dialogs,
                              platform::Prompt& prompt, const std::function<void()>& redraw);

// The number of the triangulation edge nearest to (x, y) (computation
// frame) within the longest edge length; -1 when none lies so near.
int TriLine_Search(const CVORN_WINDoc& doc, double x, double y);
