#pragma once

// The course every conditions dialog of the view takes once filled and
// opened: run it; on Cancel redraw the view (its values label the screen);
// on OK open one commit of the view, let the command store the dialog's
// values through it, and apply it.

#include <functional>

class CVORN_WINView;
class DocumentCommit;
namespace platform {
class DialogModel;
class DialogRunner;
}  // namespace platform

void run_conditions_dialog(CVORN_WINView& view, platform::DialogRunner& dialogs, platform::DialogModel& dialog,
                           const std::function<void(DocumentCommit&)>& store);
