#pragma once

// A change of what a document holds but does not save: the digitiser sheet,
// the check marks of the contour lines. It is a commit
// (model/change/document_commit.h) that hands out only those parts, tells
// every view when applied, and leaves the document's modified mark as it
// was, since the file on disk still holds what a save would write. In the
// test builds its end stops the process when what the document saves
// changed all the same (model/change/saved_state_record.h).

#include "model/change/document_commit.h"

class WorkingCommit {
 public:
  explicit WorkingCommit(const DocumentDoor& door) : commit_(door, DocumentCommit::Working{}) {}

  const CVORN_WINDoc& document() const { return commit_.document(); }
  bool open() const { return commit_.open(); }
  void drawn_on_origin() { commit_.drawn_on_origin(); }

  // The digitiser sheet (never saved).
  CTablet& digitiser_sheet() { return commit_.digitiser_sheet(); }
  // Slot 0 Kd, 1 the real wave height: for their check marks, which the
  // companion file does not hold (CContPoint::m_nDelMark).
  CContGroup& contour_marks(int slot) { return commit_.contours(slot); }

  bool apply() { return commit_.apply(); }
  void refuse() { commit_.refuse(); }

 private:
  DocumentCommit commit_;
};
