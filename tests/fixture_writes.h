#pragma once

// A fixture's own writes to a document: the plan a test sets up, written
// like any other change, inside a commit with no view. The commit is
// applied when the writes end, so every view of the document is told of
// the plan; the document's modified mark stays as it was, since setting
// up a test is not an edit of the user's. A plan the commit refuses is a
// broken fixture: it stops the process at once, like a write without a
// commit (the fuzz targets build their plans here too, without GoogleTest).

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"

class FixtureWrites {
 public:
  // `unpainted`: a view that the writes do not repaint (they are told all
  // the same), so that what a test counts of its repaints is the test's.
  explicit FixtureWrites(CVORN_WINDoc& doc, const DocumentView* unpainted = kNoView)
      : doc_(doc), was_modified_(doc.IsModified()), commit_(doc, unpainted) {
    commit_.drawn_on_origin();
  }
  ~FixtureWrites() {
    if (commit_.apply()) {
      doc_.SetModifiedFlag(was_modified_);
      return;
    }
    std::fprintf(stderr, "the plan a fixture set up was refused by its commit\n");
    std::abort();
  }
  FixtureWrites(const FixtureWrites&) = delete;
  FixtureWrites& operator=(const FixtureWrites&) = delete;

  // The test's own document, written while the commit is open.
  CVORN_WINDoc& doc() { return doc_; }

 private:
  CVORN_WINDoc& doc_;
  bool was_modified_;
  DocumentCommit commit_;
};

// Runs `write` on the document inside fixture writes of its own and gives
// what it gives.
template <class Write>
auto fixture_write(CVORN_WINDoc& doc, Write&& write, const DocumentView* unpainted = kNoView) {
  FixtureWrites writes(doc, unpainted);
  return std::forward<Write>(write)(writes.doc());
}
