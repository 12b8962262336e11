/*
 * Works out from the running flag, the files beside the document and its result grid which results
 * it has, and asks before they are discarded.
 */
#include "model/change/result_presence.h"

#include "model/change/vorn_windoc.h"
#include "platform/data_path.h"
#include "platform/files.h"
#include "platform/prompt.h"
#include "platform/status_files.h"

namespace {

bool results_waiting(const CVORN_WINDoc& doc) {
  if (!doc.HasPath()) return false;
  const platform::DataPath data = platform::split_data_path(doc.GetPathName());
  return platform::read_result_status(data) == platform::ResultStatus::Pending &&
         platform::resolve_in_folder(data.folder, data.name + ".YTM").has_value();
}

}  // namespace

bool holds_result_values(const CVORN_WINDoc& doc) {
  return doc.m_DigitalMap.GetmsCount() > 0 || doc.m_DigitalMap.GetalCount() > 0;
}

ResultFrame document_frame(const CVORN_WINDoc& doc) {
  return ResultFrame{doc.m_CalArea.GetPoint(), doc.m_Inf.m_dScreenAngle};
}

// The first match wins, so a document holding old values while new ones wait reports Pending, not
// Imported.
ResultPresence result_presence(const CVORN_WINDoc& doc, bool computation_running) {
  if (computation_running) return ResultPresence::Running;
  if (results_waiting(doc)) return ResultPresence::Pending;
  if (holds_result_values(doc)) return ResultPresence::Imported;
  return ResultPresence::None;
}

bool discard_agreed(const CVORN_WINDoc& doc, bool computation_running, platform::Prompt& prompt,
                    const char* question) {
  // With no results the || stops early and the user is not asked.
  return !has_results(doc, computation_running) ||
         prompt.ask(question, kDiscardQuestionCaption, platform::Buttons::YesNo, platform::Icon::Question) ==
             platform::Answer::Yes;
}
