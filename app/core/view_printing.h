#pragma once

#include <filesystem>
#include <functional>
#include <string>

class CVORN_WINView;
namespace platform {
class Prompt;
class WaitCursor;
}

// Binds the view's printing to the plot file: before printing the file
// "pdata.plt" is written into the start folder and read back into the view's
// display list (a refusal has told why and prints nothing); each page
// replays the list on the printer's context with the view's device
// measures; the list is freed when printing ends or is cancelled.
// `appVersion` is the version text of the title band (UTF-8). Both are
// asked when printing starts, since start-up learns them only after the
// document windows of the command line are open. `waitCursor` (when set)
// shows while the plot file is written and read back.
void bind_view_printing(CVORN_WINView& view, platform::Prompt& prompt,
                        std::function<std::filesystem::path()> startFolder,
                        std::function<std::string()> appVersion, platform::WaitCursor* waitCursor = nullptr);
