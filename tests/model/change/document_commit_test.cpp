#include <gtest/gtest.h>

#include <functional>

#include "model/change/document_commit.h"
#include "model/plan/commit_check.h"
#include "model/files/companion_file.h"
#include "model/change/vorn_windoc.h"
#include "tests/model/result_fixture.h"

namespace {

// A commit hands out typed parts, never the document: what it reads it
// reads const, so the settings, the area, the result frame, the modified
// mark and the discarding of the results are out of reach through it, and
// the plan part's document is const too. Each probe is a write that must
// not compile.
template <class Commit>
concept hands_out_the_document = requires(Commit& edit) { edit.doc(); };
template <class Commit>
concept writes_what_it_reads = requires(Commit& edit) { edit.document().m_Inf = CVorn_Inf(); };
template <class Commit>
concept moves_the_area_it_reads = requires(Commit& edit) { edit.document().m_CalArea = CCalArea(); };
template <class Commit>
concept clears_the_results = requires(Commit& edit) { edit.document().PltDatClr(); };
template <class Commit>
concept marks_the_document = requires(Commit& edit) { edit.document().SetModifiedFlag(); };
template <class Commit>
concept places_the_results = requires(Commit& edit) { edit.document().m_ResultFrame = std::nullopt; };
template <class Part>
concept plan_part_writes_the_document = requires(Part& plan) { plan.document.m_Inf = CVorn_Inf(); };
static_assert(!hands_out_the_document<DocumentCommit>);
static_assert(!writes_what_it_reads<DocumentCommit>);
static_assert(!moves_the_area_it_reads<DocumentCommit>);
static_assert(!clears_the_results<DocumentCommit>);
static_assert(!marks_the_document<DocumentCommit>);
static_assert(!places_the_results<DocumentCommit>);
static_assert(!plan_part_writes_the_document<PlanPart>);

// What the probes see in the door they guard against.
struct OpenDoor {
  CVORN_WINDoc& doc();
  CVORN_WINDoc& document();
};
struct OpenPlan {
  CVORN_WINDoc& document;
};
static_assert(hands_out_the_document<OpenDoor> && writes_what_it_reads<OpenDoor> && moves_the_area_it_reads<OpenDoor> &&
              clears_the_results<OpenDoor> && marks_the_document<OpenDoor> && places_the_results<OpenDoor>);
static_assert(plan_part_writes_the_document<OpenPlan>);

// The companion-file bytes of the document's results: equal bytes, equal
// results.
std::string stored_results(CVORN_WINDoc& doc) { return store_companion(doc.Results()); }

class ResultCommit : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_.OnNewDocument();
    fill_results(doc_.Results());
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
    edit.settings().m_ptNorth = CPointD(5.0, 6.0);
    ASSERT_NE(stored_results(doc_), before_);
    edit.refuse();
  }
  EXPECT_EQ(stored_results(doc_), before_);
  EXPECT_NE(doc_.m_Inf.m_ptNorth.x, 5.0);
  EXPECT_FALSE(doc_.IsModified());
}

// The bulk hand-out of every result part (a computation, an import, a
// contour generation) keeps them all, and the frame the values were placed
// in goes back too.
TEST_F(ResultCommit, ARefusalPutsBackWhatTheBulkResultsAndTheFrameWrote) {
  doc_.m_ResultFrame = ResultFrame{CPointD(1.0, 2.0), 30.0};
  {
    DocumentCommit edit(doc_, kNoView);
    const ResultParts results = edit.results();
    results.digitalMap.SetDrawFlag(0, 0);
    results.contGroup[0].ClearResults();
    results.contGroup[1].ClearResults();
    results.aveArea.DelAveArea(results.aveArea.PolygonAt(0));
    results.triangles.Clear();
    results.triLine.SetmyCount(0);
    results.contPara.SetZ1(0, -7.0);
    edit.place_results(ResultFrame{CPointD(3.0, 4.0), 0.0});
    ASSERT_NE(stored_results(doc_), before_);
    edit.refuse();
  }
  EXPECT_EQ(stored_results(doc_), before_);
  EXPECT_EQ(doc_.m_ResultFrame, (ResultFrame{CPointD(1.0, 2.0), 30.0}));
}

// A commit hands out its parts only while it is open: a part asked of an
// applied or refused commit stops the test builds at once.
TEST(CommitParts, AClosedCommitHandsOutNoPart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const bool was_on = stops_on_write_without_commit();
  stop_on_write_without_commit(true);
  const std::function<void(DocumentCommit&)> asks[] = {
      [](DocumentCommit& edit) { edit.plan(); },
      [](DocumentCommit& edit) { edit.settings(); },
      [](DocumentCommit& edit) { edit.area(); },
      [](DocumentCommit& edit) { edit.digitiser_sheet(); },
      [](DocumentCommit& edit) { edit.zones(); },
      [](DocumentCommit& edit) { edit.average_areas(); },
      [](DocumentCommit& edit) { edit.digital_map(); },
      [](DocumentCommit& edit) { edit.contours(1); },
      [](DocumentCommit& edit) { edit.triangles(); },
      [](DocumentCommit& edit) { edit.results(); },
      [](DocumentCommit& edit) { edit.place_results(ResultFrame{}); },
  };
  for (const auto& ask : asks) {
    CVORN_WINDoc doc;
    doc.OnNewDocument();
    DocumentCommit applied(doc, kNoView);
    ask(applied);
    ASSERT_TRUE(applied.apply());
    EXPECT_DEATH(ask(applied), "no longer open");
    DocumentCommit refused(doc, kNoView);
    refused.refuse();
    EXPECT_DEATH(ask(refused), "no longer open");
  }
  stop_on_write_without_commit(was_on);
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
    EXPECT_DEATH(write(doc), "written without an open commit");
    {
      DocumentCommit edit(doc, kNoView);
      write(doc);
      EXPECT_TRUE(edit.apply());
    }
    EXPECT_EQ(view.told, 1);
    doc.DetachView(&view);
    write(doc);
  }
  stop_on_write_without_commit(was_on);
}

}  // namespace
