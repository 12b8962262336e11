// The hand-overs between the main program's computation pipeline, the solver
// libraries and the batch runner, each side the real one: the pipeline's
// files are computed by the solvers through the pipeline's launcher and
// through Cadrune's core, and the pipeline imports what the solver wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "computation/pipeline_texts.h"
#include "computation/result_import.h"
#include "handover_steps.h"
#include "platform/text.h"

namespace {

struct WaveCase {
  const char* label;
  bool irregular;
};

// The golden plan (one zone, an island, a 5 x 3 mesh), with irregular
// waves where asked, saved, with the real solvers and a pipeline over it.
class Handover : public ::testing::TestWithParam<WaveCase> {
 protected:
  Handover() {
    f.BuildGoldenPlan();
    if (irregular) {
      f.doc.m_Inf.m_nDivIrregular = 2;
      set_irregular_waves(f, 1.0, 9.0, 3, 3);
      f.doc.m_Inf.m_dSpreadRight = 30.0;
      f.doc.m_Inf.m_dSpreadLeft = 70.0;
    }
    f.SaveAs();
  }

  // Cadrune's core on the plan's case file.
  CaseEntry RunCase() { return run_with_cadrune(f.Path("plan.ctd").string(), f.startFolder.string(), *solvers); }

  // The one solver call was cancelled: "CALC.DAT" is free, the results stay
  // pending without a result file, and the import reads nothing, silently.
  void ExpectCancelledAndNothingToImport() {
    ASSERT_EQ(solvers->Calls().size(), 1u);
    EXPECT_EQ(solvers->Calls()[0].result, 1);
    EXPECT_EQ(solvers->Calls()[0].endMessage, "");
    EXPECT_EQ(solvers->Calls()[0].calcAfter, "0\r\n");
    EXPECT_EQ(f.Read("plan.YNO"), "YT\r\n");
    EXPECT_FALSE(f.Exists("plan.YTM"));
    f.prompt.expect(pipeline_text::kStatusCaption, pipeline_text::kNoResults, platform::Answer::Ok);
    EXPECT_EQ(pipeline->CalDat_Read(), kNothingToImport);
    EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
    EXPECT_EQ(f.doc.m_DigitalMap.GetalCount(), 0);
    EXPECT_EQ(f.Read("plan.YNO"), "YT\r\n");
  }

  const bool irregular = GetParam().irregular;
  PlanFixture f{current_test_name()};
  std::shared_ptr<RecordingPort> solvers = real_solvers();
  std::unique_ptr<ComputationPipeline> pipeline = f.MakePipeline(solvers);
};

void expect_call_saw(const RecordedCall& call, bool irregular, const std::string& name) {
  SCOPED_TRACE(call.batch == 0 ? "launcher" : "batch");
  EXPECT_EQ(call.irregular, irregular);
  EXPECT_EQ(call.statusBefore, "YT\r\n");
  EXPECT_FALSE(call.resultBefore);
  EXPECT_EQ(call.calcBefore, "0\r\n");
  EXPECT_EQ(call.calcDuring, "1\r\n" + name + "\r\n");
  EXPECT_EQ(call.boxTitle, std::string(irregular ? "不規則波計算中 - " : "規則波計算中 - ") + name);
  EXPECT_EQ(call.boxBatch, call.batch);
  // The normal end is told only outside the batch.
  EXPECT_EQ(call.endMessage, call.batch == 0 ? "処理は正常終了しました." : "");
  EXPECT_EQ(call.errors, "");
  EXPECT_EQ(call.calcAfter, "0\r\n");
  EXPECT_EQ(call.result, 0);
}

TEST_P(Handover, LauncherAndCadruneGiveTheSameBlockAndTheImportReadsTheResult) {

  ASSERT_EQ(compute_with_pipeline(f, *pipeline), 0) << solvers->load_error();
  EXPECT_EQ(f.Read("plan.YNO"), "YT\r\n");
  const std::string launcherResult = f.Read("plan.YTM");
  ASSERT_NE(launcherResult, "");

  const std::string timeStamps = read_whole((f.startFolder / "TIME.TMP").string());
  EXPECT_EQ(std::count(timeStamps.begin(), timeStamps.end(), '\n'), 4) << timeStamps;

  const CaseEntry row = RunCase();
  EXPECT_EQ(row.shown, CaseState::Done);
  EXPECT_EQ(row.name, "plan");
  EXPECT_EQ(row.title, f.doc.m_Inf.m_strTitle);  // CP932 "テスト港", quotes stripped
  EXPECT_EQ(row.record.m_nWaveType, irregular ? 1 : 0);
  EXPECT_EQ(f.Read("plan.YNO"), "YT\r\n");
  // The same data computed twice give the same result file.
  EXPECT_EQ(f.Read("plan.YTM"), launcherResult);

  const std::vector<RecordedCall> calls = solvers->Calls();
  ASSERT_EQ(calls.size(), 2u);
  const RecordedCall& launch = calls[0];
  const RecordedCall& batch = calls[1];
  EXPECT_EQ(launch.folder, f.folder.string() + "/");
  EXPECT_EQ(launch.name, "plan");
  EXPECT_EQ(launch.sysPath, f.startFolder.string());
  EXPECT_EQ(launch.batch, 0);
  EXPECT_EQ(batch.batch, 1);
  EXPECT_EQ(batch.folder, launch.folder);
  EXPECT_EQ(batch.name, launch.name);
  EXPECT_EQ(batch.sysPath, launch.sysPath);
  EXPECT_EQ(batch.folderLen, launch.folderLen);
  EXPECT_EQ(batch.nameLen, launch.nameLen);
  EXPECT_EQ(batch.sysPathLen, launch.sysPathLen);
  EXPECT_EQ(launch.folderLen, static_cast<int>(launch.folder.size()));
  EXPECT_EQ(launch.nameLen, 4);
  EXPECT_EQ(launch.sysPathLen, static_cast<int>(launch.sysPath.size()));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(batch.sizes[k], launch.sizes[k]) << "size " << k;
  // The sizes are those of the case file's third line.
  const std::string sizes = std::to_string(launch.sizes[0]) + "," + std::to_string(launch.sizes[1]) + "," +
                            std::to_string(launch.sizes[2]) + "," + std::to_string(launch.sizes[3]) + "," +
                            std::to_string(launch.sizes[4]);
  EXPECT_NE(f.Read("plan.ctd").find("\r\n" + sizes + "\r\n" + (irregular ? "1" : "0") + "\r\n"), std::string::npos)
      << f.Read("plan.ctd");
  expect_call_saw(launch, irregular, "plan");
  expect_call_saw(batch, irregular, "plan");
  if (irregular) {
    // The spreads reach the solver each on its own side.
    const std::string listing = platform::cp932_to_utf8(f.Read("plan.LST"));
    EXPECT_NE(listing.find("主方向より右側へ計った波の有効角度=    30.0度"), std::string::npos) << listing;
    EXPECT_NE(listing.find("主方向より左側へ計った波の有効角度=    70.0度"), std::string::npos);
    EXPECT_NE(listing.find("不規則波周期の代表周期への分割数 MFREQ=    3"), std::string::npos);
  }

  ASSERT_EQ(import_with_pipeline(f, *pipeline), kImported);
  EXPECT_EQ(f.Read("plan.YNO"), "RT\r\n");
  const CDigitalMap& map = f.doc.m_DigitalMap;
  ASSERT_GT(map.GetmsCount(), 0);
  ASSERT_GT(map.GetalCount(), map.GetmsCount());
  for (int i = 0; i < map.GetalCount(); ++i) {
    const double kd = map.GetValue(i).GetKD();
    EXPECT_TRUE(std::isfinite(kd) && kd >= 0.0 && kd < 4.0) << i << ": " << kd;
  }
  // Imported once only.
  EXPECT_EQ(pipeline->CalDat_Read(), kImportedBefore);
  // A later batch run of the same case makes its results pending again.
  EXPECT_EQ(RunCase().shown, CaseState::Done);
  EXPECT_EQ(f.Read("plan.YNO"), "YT\r\n");
  ASSERT_EQ(import_with_pipeline(f, *pipeline), kImported);
  EXPECT_EQ(f.Read("plan.YNO"), "RT\r\n");
}

// Data written by "連続計算用データ作成" alone (no status file yet): Cadrune
// marks the results pending, and the main program imports them.
TEST_P(Handover, BatchDataComputedByCadruneAreImportedByTheMainProgram) {

  write_batch_data_with_pipeline(f, *pipeline);
  EXPECT_FALSE(f.Exists("plan.YNO"));
  EXPECT_EQ(RunCase().shown, CaseState::Done);
  const std::vector<RecordedCall> calls = solvers->Calls();
  ASSERT_EQ(calls.size(), 1u);
  expect_call_saw(calls[0], irregular, "plan");
  ASSERT_EQ(import_with_pipeline(f, *pipeline), kImported);
  EXPECT_EQ(f.Read("plan.YNO"), "RT\r\n");
  EXPECT_GT(f.doc.m_DigitalMap.GetmsCount(), 0);
}

// A case cancelled in Cadrune leaves its results pending with no result
// file: the main program has nothing to import and keeps its document; the
// next batch run completes it.
TEST_P(Handover, CancelledBatchCaseLeavesNothingToImportUntilItRunsAgain) {
  write_batch_data_with_pipeline(f, *pipeline);

  solvers->cancel = true;
  EXPECT_EQ(RunCase().shown, CaseState::Interrupted);
  ExpectCancelledAndNothingToImport();

  solvers->cancel = false;
  EXPECT_EQ(RunCase().shown, CaseState::Done);
  ASSERT_EQ(import_with_pipeline(f, *pipeline), kImported);
  EXPECT_EQ(f.Read("plan.YNO"), "RT\r\n");
}

// The same through the main program's launcher: the thread ends with 1,
// "CALC.DAT" is free again and the import finds nothing to read.
TEST_P(Handover, CancelledLauncherComputationLeavesNothingToImport) {
  solvers->cancel = true;
  ASSERT_EQ(compute_with_pipeline(f, *pipeline), 1);
  ExpectCancelledAndNothingToImport();
}

INSTANTIATE_TEST_SUITE_P(Waves, Handover,
                         ::testing::Values(WaveCase{"Regular", false}, WaveCase{"Irregular", true}),
                         [](const ::testing::TestParamInfo<WaveCase>& info) { return info.param.label; });

}  // namespace
