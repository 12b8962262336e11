// File names across the hand-overs: letter case of the extensions, and a
// document named in Japanese, whose name the argument block carries in CP932.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "batch/batch_runner.h"
#include "computation/pipeline_texts.h"
#include "computation/result_import.h"
#include "handover_steps.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

std::string lower_case(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The entries of `folder` named `fileName` in any letter case.
std::vector<std::string> spellings_of(const fs::path& folder, const std::string& fileName) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (lower_case(name) == lower_case(fileName)) found.push_back(name);
  }
  return found;
}

void write_test_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

struct StaleFiles {
  const char* label;
  std::vector<std::string> names;  // earlier files beside the document
};

class LetterCase : public ::testing::TestWithParam<StaleFiles> {};

// Earlier files of the document in other spellings are reused, not doubled;
// a stale "RT" in another spelling does not hide the new results.
TEST_P(LetterCase, EarlierFilesInAnotherCaseAreReplacedAndFound) {
  PlanFixture f(current_test_name());
  f.BuildGoldenPlan();
  f.SaveAs();
  for (const std::string& name : GetParam().names) {
    const std::string extension = lower_case(fs::path(name).extension().string());
    write_test_file(f.Path(name), extension == ".yno" ? "RT\r\n" : "stale\r\n");
  }
  auto solvers = real_solvers();
  auto pipeline = f.MakePipeline(solvers);
  ASSERT_EQ(compute_with_pipeline(f, *pipeline), 0);
  for (const char* name : {"plan.cal", "plan.ctd", "plan.yno", "plan.ytm", "plan.lst"})
    EXPECT_EQ(spellings_of(f.folder, name).size(), 1u) << name;
  const std::string caseName = spellings_of(f.folder, "plan.ctd").front();
  EXPECT_EQ(run_with_cadrune(f.Path(caseName).string(), f.startFolder.string(), *solvers).shown, CaseState::Done);
  ASSERT_EQ(import_with_pipeline(f, *pipeline), kImported);
  const std::vector<std::string> status = spellings_of(f.folder, "plan.yno");
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(f.Read(status.front()), "RT\r\n");
  EXPECT_GT(f.doc.m_DigitalMap.GetmsCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LetterCase,
    ::testing::Values(StaleFiles{"None", {}}, StaleFiles{"Upper", {"plan.CAL", "plan.CTD", "plan.yno", "plan.ytm"}},
                      StaleFiles{"Mixed", {"plan.Cal", "plan.Ctd", "plan.Yno", "plan.Ytm", "plan.Lst"}}),
    [](const ::testing::TestParamInfo<StaleFiles>& info) { return info.param.label; });

// Cadrune given the case file under another spelling of its extension, and
// the import finding a result file renamed to lower case.
TEST(LetterCase, CadruneAndTheImportFindTheFilesWhateverTheCase) {
  PlanFixture f(current_test_name());
  f.BuildGoldenPlan();
  f.SaveAs();
  auto solvers = real_solvers();
  auto pipeline = f.MakePipeline(solvers);
  write_batch_data_with_pipeline(f, *pipeline);
  fs::rename(f.Path("plan.cal"), f.Path("plan.CAL"));
  EXPECT_EQ(run_with_cadrune(f.Path("plan.CTD").string(), f.startFolder.string(), *solvers).shown, CaseState::Done);
  ASSERT_EQ(solvers->Calls().size(), 1u);
  EXPECT_EQ(solvers->Calls()[0].name, "plan");
  ASSERT_EQ(spellings_of(f.folder, "plan.ytm").size(), 1u);
  fs::rename(f.Path(spellings_of(f.folder, "plan.ytm").front()), f.Path("plan.ytm"));
  ASSERT_EQ(import_with_pipeline(f, *pipeline), kImported);
  EXPECT_GT(f.doc.m_DigitalMap.GetmsCount(), 0);
}

struct DocumentName {
  const char* label;
  const char* folder;  // below the fixture's folder; may be empty
  const char* file;
  const char* dataName;
};

class DocumentNames : public ::testing::TestWithParam<DocumentName> {};

// Names with blanks and points: every side takes the data name between the
// last '/' and the last '.'.
TEST_P(DocumentNames, EverySideNamesTheSameFiles) {
  const DocumentName& n = GetParam();
  PlanFixture f(current_test_name());
  f.BuildGoldenPlan();
  const fs::path folder = f.folder / n.folder;
  fs::create_directories(folder);
  ASSERT_TRUE(f.doc.OnSaveDocument((folder / n.file).string()));
  auto solvers = real_solvers();
  auto pipeline = f.MakePipeline(solvers);
  ASSERT_EQ(compute_with_pipeline(f, *pipeline), 0);
  const std::string name = n.dataName;
  for (const char* extension : {".cal", ".ctd", ".YNO", ".YTM", ".LST"})
    EXPECT_TRUE(fs::exists(folder / (name + extension))) << name << extension;
  EXPECT_EQ(run_with_cadrune((folder / (name + ".ctd")).string(), f.startFolder.string(), *solvers).shown,
            CaseState::Done);
  for (const RecordedCall& call : solvers->Calls()) {
    EXPECT_EQ(call.name, name);
    EXPECT_EQ(call.calcDuring, "1\r\n" + name + "\r\n");
    EXPECT_EQ(call.result, 0);
  }
  ASSERT_EQ(import_with_pipeline(f, *pipeline), kImported);
  EXPECT_EQ(read_whole((folder / (name + ".YNO")).string()), "RT\r\n");
}

INSTANTIATE_TEST_SUITE_P(Names, DocumentNames,
                         ::testing::Values(DocumentName{"Blank", "", "my plan.kvx", "my plan"},
                                           DocumentName{"Points", "", "plan.v2.kvx", "plan.v2"},
                                           DocumentName{"PointInFolder", "run.1", "plan.kvx", "plan"}),
                         [](const ::testing::TestParamInfo<DocumentName>& info) { return info.param.label; });

// A document named in Japanese inside a Japanese folder: the block carries
// both in CP932, the solver names its files and "CALC.DAT" from them, and the
// import finds the result.
TEST(JapaneseName, DocumentNameGoesThroughPipelineSolverAndImport) {
  PlanFixture f(current_test_name());
  f.BuildGoldenPlan();
  const fs::path folder = f.folder / "港湾データ";
  fs::create_directories(folder);
  ASSERT_TRUE(f.doc.OnSaveDocument((folder / "港湾計画.kvx").string()));
  auto solvers = real_solvers();
  auto pipeline = f.MakePipeline(solvers);

  ASSERT_EQ(compute_with_pipeline(f, *pipeline), 0) << solvers->Calls().at(0).errors;
  EXPECT_TRUE(fs::exists(folder / "港湾計画.cal"));
  EXPECT_TRUE(fs::exists(folder / "港湾計画.YTM"));
  EXPECT_TRUE(fs::exists(folder / "港湾計画.LST"));
  EXPECT_EQ(read_whole((folder / "港湾計画.YNO").string()), "YT\r\n");

  EXPECT_EQ(run_with_cadrune((folder / "港湾計画.ctd").string(), f.startFolder.string(), *solvers).shown, CaseState::Done);
  const std::vector<RecordedCall> calls = solvers->Calls();
  ASSERT_EQ(calls.size(), 2u);
  const std::string name = platform::utf8_to_cp932("港湾計画");
  for (const RecordedCall& call : calls) {
    SCOPED_TRACE(call.batch);
    EXPECT_EQ(call.name, name);
    EXPECT_EQ(call.nameLen, 8);
    EXPECT_EQ(call.folder, platform::utf8_to_cp932(folder.string() + "/"));
    EXPECT_EQ(call.sysPath, platform::utf8_to_cp932(f.startFolder.string()));
    EXPECT_EQ(call.calcDuring, "1\r\n" + name + "\r\n");
    EXPECT_EQ(call.boxTitle, "規則波計算中 - 港湾計画");
    EXPECT_EQ(call.errors, "");
    EXPECT_EQ(call.result, 0);
  }

  ASSERT_EQ(import_with_pipeline(f, *pipeline), kImported);
  EXPECT_EQ(read_whole((folder / "港湾計画.YNO").string()), "RT\r\n");
  EXPECT_GT(f.doc.m_DigitalMap.GetmsCount(), 0);
}

}  // namespace

namespace {

// A name that CP932 cannot hold cannot reach the solver: the computation is
// refused before anything is written or started.
TEST(JapaneseName, NameOutsideCp932IsRefusedBeforeTheComputation) {
  PlanFixture f(current_test_name());
  f.BuildGoldenPlan();
  ASSERT_TRUE(f.doc.OnSaveDocument((f.folder / "café.kvx").string()));
  auto solvers = real_solvers();
  auto pipeline = f.MakePipeline(solvers);
  f.prompt.expect(pipeline_text::kWaveCaption, pipeline_text::kNameNotCp932, platform::Answer::Ok);
  pipeline->OnKeisanKeisan();
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  EXPECT_EQ(pipeline->Launcher(), nullptr);
  EXPECT_EQ(f.toolMode, 0);
  EXPECT_TRUE(solvers->Calls().empty());
  EXPECT_FALSE(f.Exists("café.YNO"));
  EXPECT_FALSE(f.Exists("café.cal"));
}

}  // namespace

namespace {

// While a case named in Japanese runs, "CALC.DAT" holds its CP932 name:
// the main program and a second batch both refuse to start and name it.
TEST(JapaneseName, ARunningComputationIsNamedByBothPrograms) {
  PlanFixture f(current_test_name());
  f.BuildGoldenPlan();
  ASSERT_TRUE(f.doc.OnSaveDocument((f.folder / "港湾計画.kvx").string()));
  auto solvers = real_solvers();
  auto pipeline = f.MakePipeline(solvers);
  write_batch_data_with_pipeline(f, *pipeline);

  PlanFixture other(current_test_name() + "_other");
  other.BuildGoldenPlan();
  other.SaveAs();
  other.startFolder = f.startFolder;
  auto otherPipeline = other.MakePipeline(solvers);
  const std::string busy = "現在【港湾計画】を計算中です";
  platform::ScriptedPrompt batchPrompt;
  BatchRunner secondBatch(batchPrompt, f.startFolder.string());
  write_batch_data_with_pipeline(other, *otherPipeline);
  ASSERT_EQ(secondBatch.open_cases({other.Path("plan.ctd").string()}), 1);
  bool checked = false;
  solvers->whileRunning = [&] {
    other.prompt.expect(pipeline_text::kWaveCaption, busy, platform::Answer::Ok);
    otherPipeline->OnKeisanKeisan();
    EXPECT_TRUE(other.prompt.expect_all_used()) << other.prompt.report();
    EXPECT_EQ(otherPipeline->Launcher(), nullptr);
    batchPrompt.expect(pipeline_text::kWaveCaption, busy, platform::Answer::Ok);
    EXPECT_EQ(secondBatch.start(), StartResult::Busy);
    EXPECT_TRUE(batchPrompt.expect_all_used()) << batchPrompt.report();
    checked = true;
  };
  EXPECT_EQ(run_with_cadrune((f.folder / "港湾計画.ctd").string(), f.startFolder.string(), *solvers).shown,
            CaseState::Done);
  EXPECT_TRUE(checked);
}

}  // namespace
