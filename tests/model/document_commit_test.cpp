#include <gtest/gtest.h>

#include "model/document_commit.h"
#include "model/companion_file.h"
#include "model/vorn_windoc.h"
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
    edit.doc().m_Inf.m_ptNorth = CPointD(5.0, 6.0);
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

}  // namespace
