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

// Adds the survey points of a CSV text to the document's plan: one point a
// line, two numbers separated by a comma, x then y for
// zahyou_jiku::kMathematical or y then x for kSurvey, each rounded to 3
// decimals. A line without a comma, or whose two fields do not begin with
// numbers (a header, a comment), adds nothing; so does a point closer than
// 0.1 m to an existing one. Applied whole (document modified, coordinate
// axes 0 afterwards) or, when the point table would overflow, not at all.
ImportResult import_csv_text(const DocumentDoor& door, std::string_view text, int axes, platform::Prompt& prompt);

// The CSV import command after its file dialog: reads `path` ("FILE OPEN
// ERROR", caption "CSV", when it cannot), asks the axes through `dialogs`
// (preset to mathematical axes; Cancel ends the command) and imports.
// Memory that runs short refuses it, with its message
// (import_memory_guard.h). When the result is applied, the caller fits the
// view to the whole plan.
ImportResult import_csv_file(const DocumentDoor& door, const std::string& path, platform::Prompt& prompt,
                           platform::DialogRunner& dialogs);
