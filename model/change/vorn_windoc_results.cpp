// The result side of the document: the companion file read after the
// ".kvx" file, the averages, and discarding the results.

#include <new>
#include <utility>

#include "model/change/result_presence.h"
#include "model/change/vorn_windoc.h"
#include "model/files/companion_file.h"
#include "model/files/companion_io.h"
#include "model/results/result_rebuild.h"
#include "platform/status_files.h"

ResultParts CVORN_WINDoc::Results() {
  return ResultParts{m_AveArea, m_DigitalMap, m_ContPara, m_TriLine, m_ContGroup, m_Triangles};
}

StoredResults CVORN_WINDoc::SavedResults() const {
  return StoredResults{m_AveArea, m_DigitalMap, m_ContPara, m_TriLine, m_ContGroup, m_Triangles};
}

std::string CVORN_WINDoc::StoreCompanionBytes() const { return store_companion(SavedResults()); }

// The angle is a parameter because the callers differ: ReadResults passes the stored screen angle,
// calave_pos the angle it is given.
AverageSettings CVORN_WINDoc::Averaging(double angle) const {
  AverageSettings s;
  s.kind = m_Inf.m_nKind;
  s.method = m_Inf.m_nAveMethod;
  s.origin = m_CalArea.GetPoint();
  s.angle = angle;
  return s;
}

// Moves every table out of `results`, so the caller's set must not be used for its contents
// afterwards.
void CVORN_WINDoc::TakeResults(ResultSet& results) {
  m_AveArea = std::move(results.aveArea);
  m_DigitalMap = std::move(results.digitalMap);
  m_ContPara = std::move(results.contPara);
  m_TriLine = std::move(results.triLine);
  m_ContGroup[0] = std::move(results.contGroup[0]);
  m_ContGroup[1] = std::move(results.contGroup[1]);
  m_Triangles = std::move(results.triangles);
  // Cleared first, so that a set without values does not leave the frame of the earlier results
  // standing.
  m_ResultFrame.reset();
  if (holds_result_values(*this)) m_ResultFrame = document_frame(*this);
}

void CVORN_WINDoc::ReadResults(const std::string& path, bool companionBelongs) {
  // Every path below ends in TakeResults, so a skipped or failed read replaces the earlier results
  // with an empty set.
  ResultSet results;
  // Files of another edition carry their conditions and terrain only.
  if (m_nLoadEdition == kKvxEdition && !companionBelongs) {
    Tell(kCompanionMismatchText, kCompanionCaption);
  } else if (m_nLoadEdition == kKvxEdition) {
    // Starts as Damaged because a bad_alloc thrown by the read skips the assignment; running out
    // of memory is then handled like a damaged file.
    CompanionRead read = CompanionRead::Damaged;
    try {
      read = read_companion_file(path, results);
    } catch (const std::bad_alloc&) {
    }
    if (read == CompanionRead::Loaded) {
      // The rebuilding works on the local set; the document's own tables change only in
      // TakeResults.
      rebuild_results(results.Parts(), Averaging(m_Inf.m_dScreenAngle));
    } else {
      // The document opens with its plan and conditions, without results.
      results = ResultSet();
      Tell(read == CompanionRead::Missing ? kCompanionOpenFailedText : kCompanionDamagedText, kCompanionCaption);
    }
  }
  TakeResults(results);
}

void CVORN_WINDoc::calave_pos(double angle) { recompute_averages(m_AveArea, m_DigitalMap, Averaging(angle)); }

void CVORN_WINDoc::PltDatClr() {
  // A document without a path has no status files to look for, but its results are discarded all
  // the same.
  if (HasPath()) platform::remove_result_status(platform::split_data_path(m_strPath));
  discard_result_parts(Results());
  m_ResultFrame.reset();
}
