#pragma once

// A fixture's own writes to a document: the plan a test sets up, written
// like any other change, inside a commit with no view. The commit is
// applied when the writes end, so every view of the document is told of
// the plan; the document's modified mark stays as it was, since setting
// up a test is not an edit of the user's.

#include <gtest/gtest.h>

#include <utility>

#include "model/document_commit.h"
#include "model/vorn_windoc.h"

class FixtureWrites {
 public:
  explicit FixtureWrites(CVORN_WINDoc& doc) : commit_(doc, kNoView) { commit_.leave_unmodified(); }
  ~FixtureWrites() { EXPECT_TRUE(commit_.apply()) << "the fixture's plan was refused"; }
  FixtureWrites(const FixtureWrites&) = delete;
  FixtureWrites& operator=(const FixtureWrites&) = delete;

  CVORN_WINDoc& doc() { return commit_.doc(); }

 private:
  DocumentCommit commit_;
};

// Runs `write` on the document inside fixture writes of its own and gives
// what it gives.
template <class Write>
auto fixture_write(CVORN_WINDoc& doc, Write&& write) {
  FixtureWrites writes(doc);
  return std::forward<Write>(write)(writes.doc());
}
