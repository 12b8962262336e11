#pragma once

#include <functional>
#include <string>

#include "model/change/document_door.h"
#include "model/change/document_view.h"

class CVORN_WINDoc;

namespace platform {
class CommandTable;
class DialogRunner;
class FileDialogs;
class Prompt;
}  // namespace platform

// What the import commands need from the window system.
struct ImportCommandHost {
  // The file dialog, asked in open mode with the read-only box hidden; none:
  // every import is cancelled.
  platform::FileDialogs* files = nullptr;
  // The unit and axis dialogs.
  platform::DialogRunner& dialogs;
  // Fits the view to the whole plan (and redraws) after an import.
  std::function<void()> fitWholePlan{};
  // The view the imports are made from: it is fitted and repainted after an
  // import, and not again by the import's commit.
  const DocumentView* view = kNoView;
};

// Binds the three import commands (the view's OnDxfOpen, OnCsvOpen and
// OnOldfileOpen) on `commands`: file dialog, import into `doc` with its
// messages on `prompt`, then the fit of the whole plan when the import was
// applied.
void bind_import_commands(platform::CommandTable& commands, DocumentDoor door, platform::Prompt& prompt,
                        ImportCommandHost host);
