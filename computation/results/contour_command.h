#pragma once

// Contour generation, command 32810 "コンター発生": the contour dialog, then
// the triangulation when the results are new, then the contour lines of the
// current result kind.

#include <functional>

#include "computation/tool_requests.h"
#include "model/change/document_door.h"

class CContrDlg;
class CVORN_WINDoc;
class WorkProgress;
namespace platform {
class DialogRunner;
class Prompt;
class WaitCursor;
}  // namespace platform

// `import_result` is that of the import run first (0 imported, -2 nothing
// to import, -3 already imported). `progress` watches the triangulation and
// the tracing; `wait` (when set) shows while the triangulation runs.
CommandOutcome OnKontaHassei(const DocumentDoor& door, ResultToolRequests& view, int import_result, platform::Prompt& prompt,
                             platform::DialogRunner& dialogs, WorkProgress& progress,
                             platform::WaitCursor* wait = nullptr);

// Fills the contour dialog for result kind `kind` from the document.
void prepare_contour_dialog(const CVORN_WINDoc& doc, int kind, CContrDlg& dialog);
