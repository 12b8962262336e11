#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/change/launched_computation.h"
#include "model/change/saved_state_record.h"
#include "model/files/kvx_file.h"
#include "model/geometry/point.h"
#include "model/plan/block.h"
#include "model/plan/cal_area.h"
#include "model/plan/line.h"
#include "model/plan/sokuten.h"
#include "model/plan/tablet.h"
#include "model/plan/vorn_inf.h"
#include "model/plan/zone_lists.h"
#include "model/results/result_frame.h"
#include "model/results/result_set.h"

class DocumentCommit;
class DocumentDoor;
class DocumentView;
class RunningComputation;
struct DocumentChange;

namespace platform {
class ArchiveWriter;
class Prompt;
}  // namespace platform

// The path of a document that has not been saved or opened yet.
inline constexpr char kUntitledPath[] = "無題";

// One open harbour plan: it owns every model object for its whole life and
// keeps the plan, the conditions and the computation area in a ".kvx" file.
// Messages go to the prompt it is given.
class CVORN_WINDoc {
 public:
  explicit CVORN_WINDoc(platform::Prompt* prompt = nullptr);
  CVORN_WINDoc(const CVORN_WINDoc&) = delete;
  CVORN_WINDoc& operator=(const CVORN_WINDoc&) = delete;

  void SetPrompt(platform::Prompt* prompt);
  platform::Prompt* GetPrompt() const { return m_pPrompt; }

  // A fresh document: every member at its defaults, the drawing defaults
  // copied from Vorn_Initial, untitled and unmodified.
  bool OnNewDocument();
  // Reads the ".kvx" file at `path` (found without regard to the letter
  // case of its name; the path becomes the file's). A file that cannot
  // be read, is damaged or is refused by the edition gate leaves the
  // document as it was and returns false (with a message).
  bool OnOpenDocument(const std::string& path);
  // Writes the ".kvx" file at `path` (atomically: the old file stays whole
  // until the new one is complete). On success the path is taken over and
  // the modified flag cleared; on failure a message, the old path and the
  // modified flag stay, and false.
  bool OnSaveDocument(const std::string& path);

  // Discards the results (values, triangles, contours, average values) and
  // deletes the result status file when the document has a path.
  void PltDatClr();
  // Recomputes every averaging area's value and label position for the
  // screen angle in degrees.
  void calave_pos(double angle);
  // What the averages depend on besides the results, at the screen angle
  // in degrees.
  AverageSettings Averaging(double angle) const;
  // The result members together.
  ResultParts Results();
  StoredResults SavedResults() const;

  // The ".kvx" content of the document.
  void SerializeKvx(platform::ArchiveWriter& ar) const;
  std::string StoreKvxBytes() const;
  // The bytes of the companion file (the results).
  std::string StoreCompanionBytes() const;
  // A 64-bit hash of the bytes a save writes, the document's and the
  // companion's (model/change/saved_state_record.h).
  std::uint64_t SavedFingerprint() const;
  // Takes the plan of a ".kvx" file from its bytes: all of it, or, for a
  // damaged or refused file, nothing (with a message). On success
  // m_nLoadVersion and m_nLoadEdition describe the file, and what is never
  // saved (working block list, zone lists, digitiser sheet) starts empty.
  KvxRead LoadKvxBytes(std::string_view bytes);

  void SetPathName(const std::string& path) { m_strPath = path; }
  const std::string& GetPathName() const { return m_strPath; }
  bool HasPath() const { return m_strPath != kUntitledPath; }
  void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
  bool IsModified() const { return m_bModified; }

  // The views of the document: each is told of every applied commit
  // (model/change/document_commit.h). While it has views, its plan tables change
  // only inside a commit (model/plan/commit_check.h).
  void AttachView(DocumentView* view);
  void DetachView(DocumentView* view);
  // Tells every view; an empty change asks each to repaint.
  void TellViews(const DocumentChange& change) const;
  std::size_t ViewCount() const { return m_Views.size(); }
  // In the builds that check commits (model/change/saved_state_record.h): stops the
  // process when what the document saves changed since the last commit
  // ended (or its first view came), while it has views and no commit is
  // open. `where` names the caller in the message.
  void CheckSavedState(const char* where) const;
  // The computation of the document's plan (model/change/running_computation.h),
  // launched from any of its windows or found running under its data; null
  // while there is none.
  const std::shared_ptr<RunningComputation>& Computation() const { return m_pComputation; }
  // That computation still runs: its results belong to the present frame
  // and conditions.
  bool ComputationRunning() const;

  // The incidence mark nearest to (x, y) (world): -1 when there is none, 0
  // when there is one (whatever its distance), else the nearest, the lower
  // number on equal distances.
  int SelNyusya(double x, double y) const;

  CVorn_Inf m_Inf;
  CSokuten m_Sokuten;
  CLine m_Line;
  CBlock m_Block;
  CBlock_Rk m_BlockRk;
  CBlock_Mz m_BlockMz;
  CBlock_Sm m_BlockSm;
  CBlock_Ms m_BlockMs;
  CCalArea m_CalArea;
  CTablet m_Tablet;

  // ---- Results (saved in the companion file) ----------------------------
  CAveArea m_AveArea;
  CDigitalMap m_DigitalMap;
  CContPara m_ContPara;
  CTriLine m_TriLine;
  // Contour lines: index 0 Kd, 1 the real wave height.
  CContGroup m_ContGroup[2];
  // The triangle table (m_nTriCount, m_pTriEdge, m_pTriValue, m_pTriMin,
  // m_pTriMax, m_pEdgeTri, m_pTriExtra).
  CTriangleTable m_Triangles;
  // ------------------------------------------------------------------------
  // The frame the held result values were placed in (never saved: values
  // read with the document lie in its frame); none while it holds none.
  std::optional<ResultFrame> m_ResultFrame;
  // What the document's last computation in this session was launched
  // from (never saved; none after an open).
  std::optional<LaunchedComputation> m_LaunchedComputation;

  // Edition mark and version of the last loaded ".kvx" file.
  int m_nLoadEdition = kKvxEdition;
  int m_nLoadVersion = kKvxVersion;
  std::string m_strPath = kUntitledPath;

 private:
  // Whether the plan tables need an open commit for a write.
  void NeedCommits(bool needed);
  // Keeps the fingerprint of what the document saves, while it has views
  // and no commit is open.
  void KeepSavedState();
  // Hands the prompt to the members that report through it.
  void WirePrompt();
  // Puts every member back to its defaults.
  void ResetContents();
  // Replaces the results with those of the companion file beside `path`
  // (none for a file of another edition), with a message when it cannot
  // be read or, `companionBelongs` false, comes from another save than the
  // document; vorn_windoc_results.cpp.
  void ReadResults(const std::string& path, bool companionBelongs);
  void TakeResults(ResultSet& results);
  // Empties what is never saved: the working block list, the zone lists,
  // the digitiser sheet, the block outline and the launched computation.
  void ClearWorkingData() noexcept;
  void Tell(const std::string& text, const char* caption) const;

  friend class DocumentCommit;
  friend class DocumentDoor;

  platform::Prompt* m_pPrompt = nullptr;
  // Held with no commit: no file stores it and no refusal puts it back.
  std::shared_ptr<RunningComputation> m_pComputation;
  bool m_bModified = false;
  std::vector<DocumentView*> m_Views;
  // The commits open on the document, the latest last: the tables report
  // their changes to it.
  std::vector<DocumentCommit*> m_OpenCommits;
  // The check's record of what the document saves, not part of the
  // document: kept up to date by const checks too.
  mutable SavedStateRecord m_SavedState;
};
