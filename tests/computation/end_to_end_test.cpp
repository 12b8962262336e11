// The whole road with the real regular-wave library: a plan, its
// computation data, the solver on the launcher's thread, the import and the
// saved document.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "computation/cal_threads.h"
#include "computation/pipeline_texts.h"
#include "computation/result_import.h"
#include "plan_fixture.h"
#include "platform/status_files.h"
#include "solvers/client/owned_cal_data.h"
#include "solvers/client/solver_libraries.h"

namespace {

using namespace pipeline_text;

// A straight reflecting coast of about ten wavelengths (70.85 m at 8 s and
// 10 m) from (0, 0) to (700, 0) with the sea above it, and a wave running
// towards it at -45 degrees. On the coast the incident and the reflected
// wave add up to Kd = 2; up-wave of the coast's left end, outside the
// reflected wave, the sea keeps Kd = 1.
void build_coast_plan(PlanFixture& f) {
  f.doc.m_Inf.SetTideAndGround(10.0, 0.0);
  f.doc.m_Inf.m_dReflect[1] = 1.0;
  f.SetRegularWaves(1.0, 8.0, -45.0);
  f.SetArea(CPointD(-280.0, 0.0), 35.0, 29, 11);
  RingSpec water;
  water.corners = {{-400, 0}, {0, 0}, {700, 0}, {700, 400}, {-400, 400}};
  water.types = {0, 1, 0, 0, 0};
  water.lineFlags = {3, 1, 3, 3, 3};
  water.shapes = {2, 0, 2, 2, 2};
  water.order = 1;
  f.AddRing(water);
  // The coast as a land block of its own (land on its left).
  f.AddBlock({2, 1}, {1}, 1, 0, 0.0, CPointD(350.0, -10.0));
}

TEST(EndToEnd, PlanToSavedResultsWithPellorn) {
  PlanFixture f("end_to_end");
  build_coast_plan(f);
  f.SaveAs();
  auto solvers = std::make_shared<SolverLibraries>(SOLVER_DIR);
  auto pipeline = f.MakePipeline(solvers);

  f.prompt.expect(kStartCaption, kAskStart, platform::Answer::Ok);
  pipeline->OnKeisanKeisan();
  ASSERT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  ASSERT_NE(pipeline->Launcher(), nullptr) << solvers->load_error();
  for (int i = 0; i < 6000 && pipeline->ComputationRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_FALSE(pipeline->ComputationRunning());
  ASSERT_EQ(pipeline->Launcher()->GetExitCode(), 0);

  f.prompt.expect(kImportCaption, kImportDone, platform::Answer::Ok);
  ASSERT_EQ(pipeline->CalDat_Read(), kImported);
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  EXPECT_EQ(f.Read("plan.YNO"), "RT\r\n");

  const CDigitalMap& map = f.doc.m_DigitalMap;
  ASSERT_EQ(map.GetmsCount(), 29 * 11);
  ASSERT_GT(map.GetalCount(), map.GetmsCount());
  int coast = 0;
  double coastWorst = 0.0;
  for (int i = map.GetmsCount(); i < map.GetalCount(); ++i) {
    const CCalValue v = map.GetValue(i);
    // Element centres on the middle of the coast, world x 250 .. 450 (local x =
    // world x + 280).
    if (v.GetPoint().x < 530.0 || v.GetPoint().x > 730.0) continue;
    EXPECT_NEAR(v.GetKD(), 2.0, 0.25) << "x " << v.GetPoint().x;
    coastWorst = std::max(coastWorst, std::fabs(v.GetKD() - 2.0));
    ++coast;
  }
  EXPECT_GT(coast, 20);
  int open = 0;
  double openWorst = 0.0;
  for (int i = 0; i < map.GetmsCount(); ++i) {
    const CCalValue v = map.GetValue(i);
    // Up-wave of the coast's left end: world x -280 .. -140, y 175 .. 350.
    if (v.GetPoint().x > 140.0 || v.GetPoint().y < 175.0) continue;
    EXPECT_NEAR(v.GetKD(), 1.0, 0.25) << v.GetPoint().x << ", " << v.GetPoint().y;
    openWorst = std::max(openWorst, std::fabs(v.GetKD() - 1.0));
    ++open;
  }
  EXPECT_GT(open, 10);
  std::printf("coast: %d centres, max |Kd - 2| %.4f; open sea: %d nodes, max |Kd - 1| %.4f\n", coast, coastWorst,
              open, openWorst);
  RecordProperty("coast_max_kd_error", std::to_string(coastWorst));
  RecordProperty("open_sea_max_kd_error", std::to_string(openWorst));

  // The saved document carries the results.
  platform::ScriptedPrompt quiet;
  CVORN_WINDoc reopened(&quiet);
  ASSERT_TRUE(reopened.OnOpenDocument(f.Path("plan.kvx").string())) << quiet.report();
  EXPECT_EQ(reopened.m_DigitalMap.GetalCount(), map.GetalCount());
  EXPECT_NEAR(reopened.m_DigitalMap.GetValue(0).GetKD(), map.GetValue(0).GetKD(), 1e-9);
}

}  // namespace

namespace {

// The real library on computation data whose system is singular (one zone
// bounded by a depth line alone leaves columns of the system empty): the
// run keeps its return value, empty result file and listing block; the
// import then says once that there are no results.
TEST(EndToEnd, ARunStoppedOnASingularSystemIsToldOnceByTheImport) {
  PlanFixture f("end_to_end_singular");
  f.BuildGoldenPlan();
  f.SaveAs();
  std::filesystem::copy_file(std::filesystem::path(TEST_DATA_DIR) / "computation" / "singular.cal", f.Path("plan.cal"));
  std::ofstream(f.Path("plan.ctd"), std::ios::binary) << "\"T\"\r\n#2\r\n1,3,3,1,0\r\n0\r\n1\r\n1,0\r\n";
  auto solvers = std::make_shared<SolverLibraries>(SOLVER_DIR);
  ASSERT_TRUE(solvers->prepare(false)) << solvers->load_error();
  CCalThreads run(std::make_unique<OwnedCalData>(platform::split_data_path(f.Path("plan.kvx").string()),
                                                 f.startFolder.string(), CalDataCounts{1, 3, 3, 1, 0}, 0));
  ASSERT_TRUE(platform::write_results_pending(run.Data()));
  ASSERT_EQ(run.RegThread(solvers), 0);
  for (int i = 0; i < 6000 && !run.Ended(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(run.Ended());
  EXPECT_EQ(run.GetExitCode(), 0);
  EXPECT_EQ(f.Read("plan.YTM"), "");
  EXPECT_NE(f.Read("plan.LST").find("***  MATRIX ERROR  ***"), std::string::npos);

  auto pipeline = f.MakePipeline(solvers);
  f.prompt.expect(kResultCaption, kSingularSystem, platform::Answer::Ok);
  EXPECT_EQ(pipeline->CalDat_Read(), kNothingToImport);
  f.prompt.expect(kStatusCaption, kNoResults, platform::Answer::Ok);
  EXPECT_EQ(pipeline->CalDat_Read(), kNothingToImport);
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
}

}  // namespace
