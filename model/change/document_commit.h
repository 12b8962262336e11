#pragma once

// One change of a document, the only way its model changes. A tool, a
// dialog, an import, a result command or the digitiser reader opens a
// commit, writes the parts of the document it hands out while it is open,
// and applies it or refuses it:
//  - It hands out typed parts, never the document: the plan's tables, the
//    settings record (the result marks live there), the computation area,
//    the digitiser sheet, the zone lists and each result part, and reads
//    the rest through `document()`, which is const. A part is handed out
//    only while the commit is open: asking a closed commit for one stops
//    the test builds at once (model/plan/commit_check.h), and a part kept past
//    the commit and written then is a change of the saved state without a
//    commit, which the test builds stop at too.
//  - While open, the commit keeps the before-state of every record it
//    changes: point and line slots and blocks (by identity) as the tables
//    report them, the settings record and the computation area (from the
//    opening), and every other part on its first hand-out (the result
//    parts one by one, all of them for `results()`). Commits opened while
//    another is open (a reading posted while a commit is still open) keep
//    their own records. Tools that ask before they change the plan open
//    their commit after the answer.
//  - Applied, it checks the references of what it wrote (a used line's
//    ends are used points, a block's lines and points are used, a water
//    area's ring is closed), and the roles of the lines of the blocks it
//    touched (model/change/plan_references.h): a broken one refuses the commit
//    with a message. So does a turn of the screen or a move of the
//    computation area that would keep results placed in the old frame.
//    Otherwise the results go when it asked for that, the document is
//    marked modified once and every view of the document is told once.
//  - Refused (or dropped while open), it puts back only its own records: a
//    record another commit wrote meanwhile stays.
//  - Applied or refused, the document keeps the fingerprint of what it
//    saves, which the next commit's opening and the next tool event compare
//    in the test builds (model/change/saved_state_record.h). A change of what the
//    document holds but does not save is a working commit
//    (model/change/working_commit.h), which leaves the modified mark as it
//    was.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "model/change/document_door.h"
#include "model/change/document_view.h"
#include "model/change/kept_before.h"
#include "model/change/launched_computation.h"
#include "model/change/plan_part.h"
#include "model/change/result_before.h"
#include "model/plan/block.h"
#include "model/plan/cal_area.h"
#include "model/plan/line.h"
#include "model/plan/sokuten.h"
#include "model/plan/tablet.h"
#include "model/plan/vorn_inf.h"
#include "model/results/result_frame.h"

class CVORN_WINDoc;
class WorkingCommit;

class DocumentCommit final : SlotJournal<CSokutenZokusei>, SlotJournal<CLineZokusei>, BlockJournal {
 public:
  // `origin`: the view whose tool or command makes the change, kNoView for
  // none.
  DocumentCommit(CVORN_WINDoc& doc, const DocumentView* origin);
  // A commit of the door's view.
  explicit DocumentCommit(const DocumentDoor& door) : DocumentCommit(*door.doc_, door.origin_) {}
  ~DocumentCommit() override;
  DocumentCommit(const DocumentCommit&) = delete;
  DocumentCommit& operator=(const DocumentCommit&) = delete;

  // The document as it stands, to read what the commit does not write.
  const CVORN_WINDoc& document() const { return doc_; }
  // True while neither applied nor refused.
  bool open() const { return open_; }
  // The results go with this commit (a changed mesh or turned screen).
  void discard_results() { discard_results_ = true; }
  // The origin view has drawn the change already: it is not repainted.
  void drawn_on_origin() { repaint_origin_ = false; }

  // The parts to write, only while the commit is open.
  // The point, line and block tables, each journalled record by record.
  PlanPart plan();
  // The settings record, the result marks included.
  CVorn_Inf& settings();
  CCalArea& area();
  // The digitiser sheet (never saved).
  CTablet& digitiser_sheet();
  // The zone lists, refilled whole by the zone builder: a refusal leaves
  // them as written.
  ZoneParts zones();
  // The result parts; each keeps its before-state on first use.
  CAveArea& average_areas();
  CDigitalMap& digital_map();
  // Slot 0 Kd, 1 the real wave height.
  CContGroup& contours(int slot);
  CTriangleTable& triangles();
  // Every result part at once (a computation, an import, a contour
  // generation).
  ResultParts results();
  // The frame the result values written are placed in (an import).
  void place_results(const ResultFrame& frame);
  // What the document's computation was launched from.
  void keep_launch(LaunchedComputation launched);

  // Checks, marks the document modified and tells its views; a broken
  // reference refuses the commit (with a message) and gives false.
  bool apply();
  void refuse();

  // The point and line slots and block identities this commit changed.
  std::vector<int> points() const;
  std::vector<int> lines() const;
  std::vector<long> blocks() const;

 private:
  friend class WorkingCommit;
  struct Working {};
  // A working commit's: it does not mark the document modified, and the
  // test builds stop when what the document saves changed at its end.
  DocumentCommit(const DocumentDoor& door, Working);

  void before_slot_change(int slot, const CSokutenZokusei& before) override;
  void before_slot_change(int slot, const CLineZokusei& before) override;
  void before_block_change(long id, int index, const CBlockZokusei* before) override;
  // The document to write: only while open (model/plan/commit_check.h).
  CVORN_WINDoc& written(const char* part);
  // A commit opened later and applied keeps what it wrote: this one
  // forgets its before-state of those records.
  void yield_to(const DocumentCommit& later);
  bool references_hold() const;
  // This commit moves the document's frame (its screen angle or its
  // computation area's origin) from under results that it keeps.
  bool moves_results_out_of_frame() const;
  // The lines whose role this commit changed, with every line of the
  // blocks it wrote (before and after).
  std::set<int> lines_of_changed_role() const;
  // Every block holding such a line gives its lines the roles its kind
  // needs (model/change/plan_references.h).
  bool roles_hold() const;
  // A working commit's end: stops the test builds when the document saves
  // other bytes than at the opening.
  void check_working_left_saved_state() const;
  // Refuses, tells `text`, and gives false.
  bool refuse_telling(const char* text);
  void close();

  struct BlockBefore {
    int index = -1;
    // Null for a block this commit added.
    std::unique_ptr<CBlockZokusei> record;
  };

  CVORN_WINDoc& doc_;
  const DocumentView* origin_;
  bool open_ = true;
  bool discard_results_ = false;
  bool repaint_origin_ = true;
  // A working commit; when the check is on and no other commit was open at
  // its opening, the fingerprint of what the document saved then.
  bool working_ = false;
  std::optional<std::uint64_t> saved_at_opening_;
  // While refused: the tables' writes put records back and are not kept.
  bool restoring_ = false;
  std::map<int, CSokutenZokusei> points_;
  std::map<int, CLineZokusei> lines_;
  // In the order first changed.
  std::vector<std::pair<long, BlockBefore>> blocks_;
  CVorn_Inf inf_;
  CCalArea area_;
  ResultBefore results_;
  KeptBefore<CTablet> sheet_;
  KeptBefore<std::optional<ResultFrame>> frame_;
  KeptBefore<std::optional<LaunchedComputation>> launched_;
  // A later commit changed the record: this one no longer puts it back.
  bool inf_yielded_ = false;
  bool area_yielded_ = false;
};
