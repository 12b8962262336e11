/*
 * Checks that a document commit keeps what was written through it when applied and puts it back
 * when refused, and that plan tables of a document with a view may be written only while a commit
 * is open. The result tests take the companion bytes before the writes and compare them
 * afterwards, so a part counts as restored once its bytes match again. The table test turns the
 * stop on, builds points and a line before any view is attached, then repeats one write with and
 * without a view and a commit.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/change/document_commit.h"
#include "model/plan/commit_check.h"
#include "model/files/companion_file.h"
#include "model/change/vorn_windoc.h"
#include "tests/model/result_fixture.h"

namespace {

// The companion-file bytes of the document's results: equal bytes, equal
// results.
std::string stored_results(CVORN_WINDoc& doc) { return store_companion(doc.Results()); }

class ResultCommit : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_.OnNewDocument();
    fill_results(doc_.Results());
    // Taken after the fill, so a refusal is measured against the fixture's results and not against
    // an empty document.
    before_ = stored_results(doc_);
  }

  CVORN_WINDoc doc_;
  std::string before_;
};

TEST_F(ResultCommit, ARefusalPutsBackEveryResultPartAndMarkItWrote) {
  {
    DocumentCommit edit(doc_, kNoView);
    edit.digital_map().SetDrawFlag(0, 0);
    edit.contours(1).ClearResults();
    edit.average_areas().DelAveArea(edit.average_areas().PolygonAt(0));
    edit.triangles().Clear();
    // The settings lie outside the results whose bytes are compared, so this write gets its own
    // check after the refusal.
    edit.doc().m_Inf.m_ptNorth = CPointD(5.0, 6.0);
    // Had the writes changed no bytes, the comparison after the refusal would pass without
    // anything being put back.
    ASSERT_NE(stored_results(doc_), before_);
    edit.refuse();
  }
  EXPECT_EQ(stored_results(doc_), before_);
  EXPECT_NE(doc_.m_Inf.m_ptNorth.x, 5.0);
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(ResultCommit, AppliedItKeepsWhatItWroteAndMarksTheDocumentOnce) {
  {
    DocumentCommit edit(doc_, kNoView);
    edit.results().digitalMap.ClearResults();
    EXPECT_TRUE(edit.apply());
  }
  EXPECT_NE(stored_results(doc_), before_);
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(ResultCommit, AnEarlierRefusalLeavesThePartsALaterCommitApplied) {
  // The two commits overlap but write different parts: contour group 0 here, the digital map in
  // the later one. Refusing the earlier commit has to restore part by part; putting the whole
  // results back would bring the cleared map values back as well.
  DocumentCommit earlier(doc_, kNoView);
  earlier.contours(0).ClearResults();
  {
    DocumentCommit later(doc_, kNoView);
    later.digital_map().ClearResults();
    later.apply();
  }
  const std::string after_later = stored_results(doc_);
  earlier.refuse();
  EXPECT_NE(stored_results(doc_), before_);
  EXPECT_NE(stored_results(doc_), after_later) << "the earlier commit's own part goes back";
  EXPECT_EQ(doc_.m_DigitalMap.GetmsCount(), 0) << "the later commit's part stays";
}

// A view that only counts what it is told.
struct CountingView final : DocumentView {
  void document_changed(const DocumentChange&) override { ++told; }
  int told = 0;
};

// Every plan table: a write with no open commit stops the process while the
// document has a view, and passes inside a commit or while it has none.
TEST(CommitCheck, AWriteOfATableWithoutACommitStopsWhileTheDocumentHasAView) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const bool was_on = stops_on_write_without_commit();
  stop_on_write_without_commit(true);
  const std::function<void(CVORN_WINDoc&)> writes[] = {
      [](CVORN_WINDoc& doc) { doc.m_Sokuten.AddSokuten(1.0, 2.0, 0, 0, ""); },
      [](CVORN_WINDoc& doc) { doc.m_Line.SetZokusei(0, doc.m_Line.GetZokusei(0)); },
      [](CVORN_WINDoc& doc) {
        doc.m_Block.Add_Block(0.0, 0.0, "", 1, 0, 0.0, nullptr, nullptr, 0, 0, CPointD(), CPointD());
      },
  };
  for (const auto& write : writes) {
    CVORN_WINDoc doc;
    doc.OnNewDocument();
    // No view yet: a document being built.
    const int a = doc.m_Sokuten.AddSokuten(0.0, 0.0, 0, 0, "");
    const int b = doc.m_Sokuten.AddSokuten(1.0, 2.0, 0, 0, "");
    doc.m_Line.Add_Line(0.0, 0.0, 1.0, 2.0, 0, 0, 0, 0.0, 0.0, 0, a, b);
    write(doc);
    CountingView view;
    doc.AttachView(&view);
    // A death test runs its statement in a child process, so this write leaves the parent's tables
    // as they were.
    EXPECT_DEATH(write(doc), "written without an open commit");
    {
      DocumentCommit edit(doc, kNoView);
      write(doc);
      EXPECT_TRUE(edit.apply());
    }
    // The tables were written several times by now, but the view hears of the applied commit
    // alone.
    EXPECT_EQ(view.told, 1);
    doc.DetachView(&view);
    write(doc);
  }
  stop_on_write_without_commit(was_on);
}

}  // namespace
