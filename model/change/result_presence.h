#pragma once

// Which results a document has that belong to its present mesh, screen
// rotation and conditions: values held in its result grid, results waiting
// beside it to be read (the status file says pending and the result file is
// there), or a computation of it that still runs. A change of what results
// were computed from asks before it discards any of them.

#include "model/results/result_frame.h"

class CVORN_WINDoc;
namespace platform {
class Prompt;
}

// The caption of the questions before results are discarded.
inline constexpr char kDiscardQuestionCaption[] = "Kestrow";

enum class ResultPresence { None, Imported, Pending, Running };

// Values held in the document's result grid.
bool holds_result_values(const CVORN_WINDoc& doc);

// The document's frame: its computation area's origin at its screen angle.
ResultFrame document_frame(const CVORN_WINDoc& doc);

// `computation_running`: a computation started for the document still runs.
ResultPresence result_presence(const CVORN_WINDoc& doc, bool computation_running);

inline bool has_results(const CVORN_WINDoc& doc, bool computation_running) {
  return result_presence(doc, computation_running) != ResultPresence::None;
}

// Before a change that discards the results: true when it may go ahead,
// because there are none or because the user answers Yes to `question`
// (Yes/No, caption "Kestrow").
bool discard_agreed(const CVORN_WINDoc& doc, bool computation_running, platform::Prompt& prompt,
                    const char* question);
