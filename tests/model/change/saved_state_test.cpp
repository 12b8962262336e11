// What a document with views saves (its ".kvx" and companion bytes) changes
// only inside commits: in the test builds a change without one stops the
// next commit's opening, and a working commit that changes it stops at its
// end. Each of the changes a program makes without marking the document
// modified leaves the saved bytes as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"
#include "model/change/working_commit.h"
#include "model/plan/commit_check.h"
#include "tests/model/result_fixture.h"

namespace {

// A working commit hands out only what no file holds: the settings, the
// area, the plan and the results as a whole are out of its reach.
template <class Commit>
concept hands_out_saved_parts = requires(Commit& edit) { edit.settings(); } || requires(Commit& edit) {
  edit.area();
} || requires(Commit& edit) { edit.plan(); } || requires(Commit& edit) { edit.results(); };
static_assert(hands_out_saved_parts<DocumentCommit>);
static_assert(!hands_out_saved_parts<WorkingCommit>);

struct QuietView final : DocumentView {
  void document_changed(const DocumentChange&) override {}
};

std::string saved_bytes(const CVORN_WINDoc& doc) { return doc.StoreKvxBytes() + doc.StoreCompanionBytes(); }

class SavedState : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    was_on_ = stops_on_write_without_commit();
    stop_on_write_without_commit(true);
    doc_.OnNewDocument();
    fill_results(doc_.Results());
    const int a = doc_.m_Sokuten.AddSokuten(0.0, 0.0, 0, 0, "");
    const int b = doc_.m_Sokuten.AddSokuten(10.0, 0.0, 0, 0, "");
    doc_.m_Line.Add_Line(0.0, 0.0, 10.0, 0.0, 0, 0, 0, 0.0, 0.0, 0, a, b);
    doc_.AttachView(&view_);
  }
  void TearDown() override {
    doc_.DetachView(&view_);
    stop_on_write_without_commit(was_on_);
  }

  // The document as its view reads it, written past the commits.
  CVORN_WINDoc& forged() { return const_cast<CVORN_WINDoc&>(shown_); }

  CVORN_WINDoc doc_;
  const CVORN_WINDoc& shown_ = doc_;
  QuietView view_;
  bool was_on_ = false;
};

const std::function<void(CVORN_WINDoc&)> kSavedWrites[] = {
    [](CVORN_WINDoc& doc) { doc.m_Inf.m_nLegendCount += 1; },
    [](CVORN_WINDoc& doc) { doc.m_CalArea.SetPoint(5.0, 6.0); },
    [](CVORN_WINDoc& doc) { doc.m_DigitalMap.ClearResults(); },
    [](CVORN_WINDoc& doc) { doc.m_ContGroup[1].ClearResults(); },
};

// The deliberate failure: a saved part written through a const_cast of the
// document a view shows stops the next commit's opening.
TEST_F(SavedState, ASavedPartWrittenWithoutACommitStopsTheNextCommitsOpening) {
  for (const auto& write : kSavedWrites) {
    EXPECT_DEATH(
        {
          write(forged());
          DocumentCommit next(doc_, kNoView);
        },
        "saves changed without a commit");
  }
}

TEST_F(SavedState, TheSameWritesInsideACommitPass) {
  for (const auto& write : kSavedWrites) {
    DocumentCommit edit(doc_, kNoView);
    write(forged());
    ASSERT_TRUE(edit.apply());
    DocumentCommit next(doc_, kNoView);
    next.refuse();
  }
  EXPECT_TRUE(doc_.IsModified());
}

// A working commit changes what the document holds but does not save; one
// that changes the saved bytes all the same, through a part it hands out
// or past it, stops at its end.
TEST_F(SavedState, AWorkingCommitThatChangesTheSavedBytesStopsAtItsEnd) {
  EXPECT_DEATH(
      {
        WorkingCommit marks(doc_);
        marks.contour_marks(1).ClearResults();
        marks.apply();
      },
      "working commit changed");
  EXPECT_DEATH(
      {
        WorkingCommit sheet(doc_);
        forged().m_Inf.m_dWaveLength = 42.0;
        sheet.apply();
      },
      "working commit changed");
}

// Each change the programs make on the side: after it, whether the document
// is marked modified, and whether the saved bytes changed; the two always
// agree, so an unmodified document saves what its file holds.
struct SideChange {
  const char* caller;
  bool working;
  std::function<void(DocumentCommit&)> write;
  std::function<void(WorkingCommit&)> write_working;
  bool modified;
};

void mark_first_contour(CContGroup& group) {
  CContPoint p = group.PGetContPoint(0, 0);
  p.m_nDelMark = 1;
  group.PSetContPoint(0, 0, p);
}

TEST_F(SavedState, ASideChangeMarksTheDocumentModifiedExactlyWhenItChangesTheSavedBytes) {
  const SideChange rows[] = {
      {"digitiser sheet", true, {}, [](WorkingCommit& c) { c.digitiser_sheet().m_nScale = 500; }, false},
      {"contour check marks", true, {}, [](WorkingCommit& c) { mark_first_contour(c.contour_marks(1)); }, false},
      {"plot fields", false, [](DocumentCommit& c) { c.settings().m_nLegendCount = 3; }, {}, true},
      {"wave length", false, [](DocumentCommit& c) { c.settings().m_dWaveLength = 12.5; }, {}, true},
      {"walked marks", false,
       [](DocumentCommit& c) {
         CLineZokusei line = c.document().m_Line.GetZokusei(0);
         line.SetLineShape(1);
         c.plan().lines.SetZokusei(0, line);
       },
       {}, true},
  };
  for (const SideChange& row : rows) {
    doc_.SetModifiedFlag(false);
    const std::string before = saved_bytes(doc_);
    if (row.working) {
      WorkingCommit edit(doc_);
      row.write_working(edit);
      ASSERT_TRUE(edit.apply()) << row.caller;
    } else {
      DocumentCommit edit(doc_, kNoView);
      row.write(edit);
      ASSERT_TRUE(edit.apply()) << row.caller;
    }
    EXPECT_EQ(doc_.IsModified(), row.modified) << row.caller;
    EXPECT_EQ(saved_bytes(doc_) != before, row.modified) << row.caller;
  }
}

}  // namespace
