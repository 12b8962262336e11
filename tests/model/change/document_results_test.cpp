#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "model/change/document_commit.h"
#include "model/change/plan_references.h"
#include "model/change/vorn_windoc.h"
#include "model/files/companion_file.h"
#include "platform/files.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/model/result_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;

constexpr char kOpenFailed[] = "作図データファイルをオープンできません";
constexpr char kDamaged[] = "作図データファイルが壊れているため、計算結果を読み込めません。計算結果なしで開きます。";

fs::path test_folder(const char* name) {
  const fs::path folder = fs::path(TEST_OUTPUT_DIR) / "model_results" / "documents" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// A saved document with a point, the fixture's results and its two areas.
std::string saved_document(const fs::path& folder) {
  CVORN_WINDoc doc;
  doc.OnNewDocument();
  doc.m_Sokuten.AddSokuten(3, 4, 0, 0, "");
  fill_results(doc.Results());
  doc.m_Inf.m_dScreenAngle = 0.0;
  const std::string path = (folder / "plan.kvx").string();
  EXPECT_TRUE(doc.OnSaveDocument(path));
  return path;
}

bool has_no_results(CVORN_WINDoc& doc) {
  return doc.m_DigitalMap.GetalCount() == 0 && doc.m_TriLine.GetmyCount() == 0 &&
         doc.m_ContGroup[0].GetmyCount() == 0 && doc.m_Triangles.m_nTriCount == 0 && doc.m_AveArea.GetCount() == 0;
}

TEST(DocumentResults, SaveOpenSaveIsByteIdentical) {
  const fs::path folder = test_folder("v1.2");
  const std::string path = saved_document(folder);
  const std::string kvx = platform::read_file_bytes(path);
  const std::string qvd = platform::read_file_bytes(folder / "plan.qvd");

  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  ASSERT_TRUE(doc.OnOpenDocument(path));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  ASSERT_TRUE(doc.OnSaveDocument(path));
  EXPECT_EQ(platform::read_file_bytes(path), kvx);
  EXPECT_EQ(platform::read_file_bytes(folder / "plan.qvd"), qvd);
}

// Results read with the document lie in its frame; a turn or a moved
// computation area that keeps them leaves them in a frame that is not the
// document's, which the plan's checks report until the results go.
TEST(DocumentResults, ResultsLieInTheFrameTheyWereReadIn) {
  const std::string path = saved_document(test_folder("frame"));
  const auto turn = [](CVORN_WINDoc& d) { d.m_Inf.m_dScreenAngle = -30.0; };
  const auto move = [](CVORN_WINDoc& d) { d.m_CalArea.SetPoint(d.m_CalArea.GetPoint().x + 1.0, 0.0); };
  for (const auto& change : {std::function<void(CVORN_WINDoc&)>(turn), std::function<void(CVORN_WINDoc&)>(move)}) {
    platform::ScriptedPrompt prompt;
    CVORN_WINDoc doc(&prompt);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    ASSERT_GT(doc.m_DigitalMap.GetalCount(), 0);
    EXPECT_EQ(plan_reference_fault(doc), std::nullopt);
    change(doc);
    EXPECT_NE(result_frame_fault(doc), std::nullopt);
    EXPECT_NE(plan_reference_fault(doc), std::nullopt);
    doc.PltDatClr();
    EXPECT_EQ(plan_reference_fault(doc), std::nullopt);
  }
}

// A commit that turns the screen under results it keeps is refused; with
// the results discarded it goes through.
TEST(DocumentResults, ACommitTurningTheScreenUnderKeptResultsIsRefused) {
  const std::string path = saved_document(test_folder("frame_commit"));
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  ASSERT_TRUE(doc.OnOpenDocument(path));
  for (const bool discards : {false, true}) {
    DocumentCommit turn(doc, kNoView);
    doc.m_Inf.m_dScreenAngle = -30.0;
    if (discards) turn.discard_results();
    if (!discards) prompt.expect("Kestrow", "計算結果の位置がずれるため、この変更は取り消されました。", Answer::Ok);
    EXPECT_EQ(turn.apply(), discards);
    EXPECT_DOUBLE_EQ(doc.m_Inf.m_dScreenAngle, discards ? -30.0 : 0.0);
    EXPECT_EQ(doc.m_DigitalMap.GetalCount() > 0, !discards);
    EXPECT_EQ(plan_reference_fault(doc), std::nullopt);
  }
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST(DocumentResults, OpenRebuildsHeightsAndAverages) {
  const fs::path folder = test_folder("rebuild");
  const std::string path = saved_document(folder);
  CVORN_WINDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(path));
  ASSERT_EQ(doc.m_DigitalMap.GetalCount(), 8);
  for (int i = 0; i < 8; ++i) {
    const CCalValue v = doc.m_DigitalMap.GetValue(i);
    EXPECT_DOUBLE_EQ(v.GetH(), v.GetKD() * 2.5) << i;
  }
  EXPECT_EQ(doc.m_ContGroup[0].PGetContPoint(0, 2).m_nVisible, 0);
  ASSERT_EQ(doc.m_AveArea.GetmyCount(), 2);
  EXPECT_DOUBLE_EQ(doc.m_AveArea.GetAverage(0), 0.43);
  EXPECT_EQ(doc.m_Triangles.m_pTriExtra.size(), 2u);
  // Averages follow the settings' result kind and method.
  doc.m_Inf.m_nKind = 1;
  doc.m_Inf.m_nAveMethod = 2;
  doc.calave_pos(0.0);
  // Heights 1.875 and 0.65, rounded to 1.88 and 0.65: sqrt((1.88^2 + 0.65^2) / 2) = 1.4066.
  EXPECT_DOUBLE_EQ(doc.m_AveArea.GetAverage(1), 1.407);
}

TEST(DocumentResults, MissingCompanionOpensWithoutResults) {
  const fs::path folder = test_folder("missing");
  const std::string path = saved_document(folder);
  fs::remove(folder / "plan.qvd");
  platform::ScriptedPrompt prompt;
  prompt.expect("QVD", kOpenFailed, Answer::Ok);
  CVORN_WINDoc doc(&prompt);
  fill_results(doc.Results());
  ASSERT_TRUE(doc.OnOpenDocument(path));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_TRUE(has_no_results(doc));
  EXPECT_EQ(doc.m_Sokuten.GetCount(), 1);
  EXPECT_EQ(doc.GetPathName(), path);
}

TEST(DocumentResults, DamagedCompanionOpensWithoutResults) {
  const fs::path folder = test_folder("damaged");
  const std::string path = saved_document(folder);
  const std::string qvd = platform::read_file_bytes(folder / "plan.qvd");
  for (std::size_t cut : {std::size_t{2}, qvd.size() / 2, qvd.size() - 1}) {
    platform::write_file_atomically(folder / "plan.qvd", qvd.substr(0, cut));
    platform::ScriptedPrompt prompt;
    prompt.expect("QVD", kDamaged, Answer::Ok);
    CVORN_WINDoc doc(&prompt);
    ASSERT_TRUE(doc.OnOpenDocument(path)) << cut;
    EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
    EXPECT_TRUE(has_no_results(doc)) << cut;
    EXPECT_EQ(doc.m_Sokuten.GetCount(), 1);
  }
}

TEST(DocumentResults, FileOfAnotherEditionOpensWithoutResults) {
  const fs::path folder = test_folder("edition");
  const std::string path = saved_document(folder);
  std::string kvx = platform::read_file_bytes(path);
  kvx[4] = 0;  // edition mark 0
  platform::write_file_atomically(path, kvx);
  platform::ScriptedPrompt prompt;
  prompt.expect("データ読込み", "透過堤版のデータファイルを読込もうとしています。条件と地形データのみ有効です。",
                Answer::Ok);
  CVORN_WINDoc doc(&prompt);
  ASSERT_TRUE(doc.OnOpenDocument(path));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_TRUE(has_no_results(doc));
}

TEST(DocumentResults, CompanionThatCannotBeCreatedFailsTheSave) {
  const fs::path folder = test_folder("blocked");
  const std::string path = saved_document(folder);
  const std::string kvx = platform::read_file_bytes(path);
  fs::remove(folder / "plan.qvd");
  fs::create_directories(folder / "plan.qvd" / "in-the-way");
  platform::ScriptedPrompt prompt;
  prompt.expect("QVD", "作図データファイルを作成できません", Answer::Ok);
  CVORN_WINDoc doc(&prompt);
  doc.m_Sokuten.AddSokuten(9, 9, 0, 0, "");
  doc.SetModifiedFlag();
  EXPECT_FALSE(doc.OnSaveDocument(path));
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_TRUE(doc.IsModified());
  EXPECT_FALSE(doc.HasPath());
  EXPECT_EQ(platform::read_file_bytes(path), kvx);
}

TEST(DocumentResults, PltDatClrDiscardsResultsAndTheStatusFile) {
  const fs::path folder = test_folder("v2.0");
  const std::string path = saved_document(folder);
  std::ofstream(folder / "plan.Yno") << "YT";
  std::ofstream(folder / "v2.yno") << "YT";
  CVORN_WINDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(path));
  doc.PltDatClr();
  EXPECT_FALSE(fs::exists(folder / "plan.Yno"));
  EXPECT_TRUE(fs::exists(folder / "v2.yno"));
  EXPECT_EQ(doc.m_DigitalMap.GetalCount(), 0);
  EXPECT_EQ(doc.m_Triangles.m_nTriCount, 0);
  EXPECT_EQ(doc.m_AveArea.GetCount(), 2);
  EXPECT_EQ(doc.m_AveArea.GetAverage(0), 0.0);
}

TEST(DocumentResults, PltDatClrOfAnUntitledDocumentDeletesNothing) {
  const fs::path folder = test_folder("untitled");
  std::ofstream(folder / "無題.yno") << "YT";
  const fs::path here = fs::current_path();
  fs::current_path(folder);
  CVORN_WINDoc doc;
  fill_results(doc.Results());
  doc.PltDatClr();
  fs::current_path(here);
  EXPECT_TRUE(fs::exists(folder / "無題.yno"));
  EXPECT_EQ(doc.m_DigitalMap.GetalCount(), 0);
}

TEST(DocumentResults, NewDocumentHasNoResults) {
  CVORN_WINDoc doc;
  fill_results(doc.Results());
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_TRUE(has_no_results(doc));
  EXPECT_EQ(doc.m_ContPara.GetMaxLength(), 1.84);
}

}  // namespace
