#pragma once

#include <string>
#include <string_view>

#include "editing/imports/import_dialog_models.h"
#include "editing/imports/import_result.h"
#include "model/change/document_door.h"
#include "platform/dialog_runner.h"

class CVORN_WINDoc;

namespace platform {
class Prompt;
}

// Adds the figures of a DXF text to the document's plan: vertices become
// points (an existing point closer than 0.1 m is taken instead), segments
// lines, never twice between the same two points. `unit` is
// CData_tani::kMillimetres (coordinates times 0.001) or kMetres; every
// coordinate is then rounded to 3 decimals. The figures go into the plan
// as they are read, so the import holds little more than the text and the
// plan it makes. Applied whole, marking the document modified and its
// coordinate axes 0, or, when a table would overflow (the table's message
// goes to `prompt`, and the reading ends there), not at all.
ImportResult import_dxf_text(const DocumentDoor& door, std::string_view text, int unit, platform::Prompt& prompt);

// The DXF import command after its file dialog: reads `path` ("FILE OPEN
// ERROR", caption "DXF", when it cannot), asks the unit through `dialogs`
// (preset to millimetres; Cancel ends the command) and imports. Memory
// that runs short refuses it, with its message (import_memory_guard.h).
// When the result is applied, the caller fits the view to the whole plan.
ImportResult import_dxf_file(const DocumentDoor& door, const std::string& path, platform::Prompt& prompt,
                           platform::DialogRunner& dialogs);
