#pragma once

#include <string>
#include <string_view>

#include "editing/imports/import_result.h"
#include "model/change/document_door.h"

class CVORN_WINDoc;

namespace platform {
class Prompt;
}

// The message of a ".jkn" file that ends early or holds something else
// than its records, and of one whose reflection coefficients give no line
// type; both with the caption "JKN".
inline constexpr char kJknReadErrorText[] = "FILE READ ERROR";
inline constexpr char kJknReflectionErrorText[] = "REFLECTION COEFFICIENT ERROR";

// Converts an old data text into the document: its polylines become points
// and lines (a vertex closer than 0.1 m to a point takes that point; each
// line carries the coefficients of the vertex it leaves, rounded to 2
// decimals, and its line type from its reflection coefficient), and its
// computation conditions and computation area replace the document's, the
// results being discarded. Applied whole (document modified, coordinate
// axes 0) or, for a damaged file, a coefficient without a line type or a
// table overflow, not at all (with a message).
ImportResult import_jkn_text(const DocumentDoor& door, std::string_view text, platform::Prompt& prompt);

// The old-data command after its file dialog: reads `path` ("FILE OPEN
// ERROR", caption "JKN", when it cannot) and converts it. Memory that runs
// short refuses it, with its message (import_memory_guard.h). When the
// result is applied, the caller fits the view to the whole plan.
ImportResult import_jkn_file(const DocumentDoor& door, const std::string& path, platform::Prompt& prompt);
