#pragma once

// The commands of the menus "デジタルマップ編集" and "平均領域". Each takes
// the result of the import that the command ran first where it runs one
// (0 imported, -2 nothing to import, -3 already imported) and a runner that
// shows a dialog and answers whether it closed with OK.

#include <functional>

#include "computation/tool_requests.h"
#include "model/change/document_door.h"

class CDGmapDlg;
class CVORN_WINDoc;
namespace platform {
class DialogRunner;
class Prompt;
}  // namespace platform

// 32843 "マウス指定": intervals by dialog, then tool mode 103.
CommandOutcome OnDgmapZenkinyum(const DocumentDoor& door, ResultToolRequests& view, int import_result, platform::Prompt& prompt,
                                platform::DialogRunner& dialogs);
// 32844 "座標入力": intervals and base point by dialog; the map is set at once.
CommandOutcome OnDgmapZenkinyuz(const DocumentDoor& door, ResultToolRequests& view, int import_result, platform::Prompt& prompt,
                                platform::DialogRunner& dialogs);
// 32815 "記入／消去": tool mode 104.
CommandOutcome OnDgmapKinyu(const DocumentDoor& door, ResultToolRequests& view);
// 32852 "領域内削除": tool mode 113.
CommandOutcome OnDgmapSakujyo2(const DocumentDoor& door, ResultToolRequests& view);
// 32803 "設定" and 32804 "解除": tool modes 121 and 122.
CommandOutcome OnHeikinSettei(const DocumentDoor& door, ResultToolRequests& view);
CommandOutcome OnHeikinKaijyo(const DocumentDoor& door, ResultToolRequests& view);
