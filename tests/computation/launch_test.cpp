// Solver launch: the argument block, the files around the call, the result
// status file, and launchers whose thread still runs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "computation/cal_threads.h"
#include "computation/pipeline_texts.h"
#include "computation/result_import.h"
#include "fake_solver_port.h"
#include "plan_fixture.h"
#include "platform/computation_lock.h"
#include "platform/files.h"
#include "platform/text.h"
#include "solvers/client/owned_cal_data.h"

namespace {

using namespace pipeline_text;

// Polls for at most about 10 s (2000 times 5 ms). The assertion leaves this helper alone, so the
// calling test runs on after a failure.
void wait_for_end(const ComputationPipeline& pipeline) {
  for (int i = 0; i < 2000 && pipeline.ComputationRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_FALSE(pipeline.ComputationRunning());
}

void touch_file(const std::filesystem::path& path) { std::ofstream(path, std::ios::binary) << "old"; }

struct LaunchPlan {
  PlanFixture f;
  std::shared_ptr<FakeSolverPort> solver = std::make_shared<FakeSolverPort>();
  explicit LaunchPlan(const std::string& name) : f(name) {
    f.BuildGoldenPlan();
    f.SaveAs();
  }
  // Needed before each start that gets as far as the question, since the prompt is scripted.
  void ExpectStart() { f.prompt.expect(kStartCaption, kAskStart, platform::Answer::Ok, platform::Buttons::OkCancel); }
};

TEST(Launch, StartsTheSolverWithTheBlockAfterClearingOldResults) {
  LaunchPlan p("launch");
  touch_file(p.f.Path("plan.YTM"));
  touch_file(p.f.Path("plan.YTB"));
  // Three old values in the map make the later check for 0 meaningful: the start has to drop the
  // results in memory as well as the two files.
  p.f.doc.m_DigitalMap.SetalCount(3);
  p.ExpectStart();
  auto pipeline = p.f.MakePipeline(p.solver);
  pipeline->OnKeisanKeisan();
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
  ASSERT_NE(pipeline->Launcher(), nullptr);
  wait_for_end(*pipeline);
  EXPECT_EQ(pipeline->Launcher()->GetExitCode(), 0);
  EXPECT_EQ(p.solver->Calls(), 1);
  EXPECT_FALSE(p.solver->irregular);
  EXPECT_EQ(p.solver->folder, p.f.folder.string() + "/");
  EXPECT_EQ(p.solver->name, "plan");
  EXPECT_EQ(p.solver->sysPath, p.f.startFolder.string());
  // The order is that of the fake's copy: zones, boundary points, then the largest boundary,
  // evaluation and island sizes of a zone. With a single zone the total and the largest boundary
  // size are both 13.
  EXPECT_EQ(std::vector<int>(std::begin(p.solver->sizes), std::end(p.solver->sizes)),
            (std::vector<int>{1, 13, 13, 26, 8}));
  EXPECT_EQ(p.solver->batch, 0);
  EXPECT_FALSE(p.solver->resultFileSeen);
  // Read by the fake during its call, so this shows that the status file was already written when
  // the solver began.
  EXPECT_EQ(p.solver->statusSeen, "YT\r\n");
  EXPECT_EQ(p.f.doc.m_DigitalMap.GetalCount(), 0);
  EXPECT_EQ(p.f.redraws, 1);
  EXPECT_EQ(p.f.toolMode, 0);
}

// The fixture's plan has wave type 0; changing it to 1 is what turns the flag handed to the solver
// port to true.
TEST(Launch, IrregularWavesStartSulvane) {
  LaunchPlan p("launch_irregular");
  p.f.doc.m_Inf.m_nWaveType = 1;
  p.f.doc.m_Inf.m_nFreqDivisions = 3;
  p.f.doc.m_Inf.m_nDirDivisions = 3;
  p.f.doc.m_Inf.m_nDivIrregular = 2;
  p.ExpectStart();
  auto pipeline = p.f.MakePipeline(p.solver);
  pipeline->OnKeisanKeisan();
  wait_for_end(*pipeline);
  EXPECT_TRUE(p.solver->irregular);
}

TEST(Launch, NoComputationWithoutAResultStatusFile) {
  LaunchPlan p("launch_no_status");
  // A directory under the status file's name keeps the file from being created, which must end the
  // start after the question but before the solver is called.
  std::filesystem::create_directory(p.f.Path("plan.yno"));
  p.ExpectStart();
  p.f.prompt.expect(kWaveCaption, kStatusNotCreated, platform::Answer::Ok);
  auto pipeline = p.f.MakePipeline(p.solver);
  pipeline->OnKeisanKeisan();
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
  EXPECT_FALSE(pipeline->ComputationRunning());
  // Gives a thread started by mistake time to reach the fake before its calls are counted.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(p.solver->Calls(), 0);
}

TEST(Launch, MissingSolverLibraryIsToldAndKeepsTheOldResults) {
  LaunchPlan p("launch_no_library");
  // Makes prepare() return false. The library has to be checked before old results are cleared, or
  // the user would lose them without getting new ones.
  p.solver->loadable = false;
  touch_file(p.f.Path("plan.YTM"));
  p.ExpectStart();
  p.f.prompt.expect(kWaveCaption, p.solver->load_error(), platform::Answer::Ok);
  auto pipeline = p.f.MakePipeline(p.solver);
  pipeline->OnKeisanKeisan();
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
  EXPECT_TRUE(p.f.Exists("plan.YTM"));
  EXPECT_EQ(pipeline->Launcher(), nullptr);
}

TEST(Launch, RunningComputationOutlivesItsLauncherAndItsView) {
  LaunchPlan p("launch_running");
  // No computation lock can be made here, so "CALC.DAT" alone decides (the
  // fake solver leaves it at "0"), as for two different start folders.
  std::filesystem::create_directory(p.f.startFolder / platform::kComputationLockFile);
  p.solver->hold = true;
  p.ExpectStart();
  auto pipeline = p.f.MakePipeline(p.solver);
  pipeline->OnKeisanKeisan();
  ASSERT_TRUE(pipeline->ComputationRunning());
  // The exit code is a placeholder while the thread runs; the solver's own value can be read after
  // the end.
  EXPECT_EQ(pipeline->Launcher()->GetExitCode(), CCalThreads::kStillActive);
  // An import meanwhile reads nothing and says the computation runs.
  p.f.prompt.expect(pipeline_text::kWaveCaption,
                    std::string(pipeline_text::kRunningPrefix) + "plan" + pipeline_text::kRunningSuffix,
                    platform::Answer::Ok);
  EXPECT_EQ(pipeline->CalDat_Read(), kNothingToImport);
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
  // The import that was turned away must leave the status as the start wrote it, so that a later
  // import still finds it.
  EXPECT_EQ(p.f.Read("plan.YNO"), "YT\r\n");
  // A second start (another start folder would let it through) lets the
  // first launcher go without waiting for it.
  p.ExpectStart();
  pipeline->OnKeisanKeisan();
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
  // The solver is still held here, so a destructor that waited for its thread would hang: the
  // release comes afterwards. The threads must therefore keep what they use alive without the
  // pipeline.
  pipeline.reset();
  p.solver->Release();
  // The launchers are out of reach by now, so the end of both runs is seen through the fake's
  // counter.
  for (int i = 0; i < 2000 && p.solver->Calls() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(p.solver->Calls(), 2);
  EXPECT_EQ(p.solver->name, "plan");
}

// While the first run is held, the second start must be turned away before the start question.
// That is why no ExpectStart comes before it: the running message is the one prompt scripted.
TEST(Launch, ASecondStartWhileTheSolverRunsIsRefusedByItsLock) {
  LaunchPlan p("launch_locked");
  p.solver->hold = true;
  p.ExpectStart();
  auto pipeline = p.f.MakePipeline(p.solver);
  pipeline->OnKeisanKeisan();
  ASSERT_TRUE(pipeline->ComputationRunning());
  // The fake solver leaves "CALC.DAT" at "0": the lock alone tells.
  ASSERT_EQ(platform::read_file_bytes(p.f.startFolder / "CALC.DAT"), "0\r\n");
  p.f.prompt.expect(kWaveCaption, std::string(kRunningPrefix) + "plan" + kRunningSuffix, platform::Answer::Ok);
  pipeline->OnKeisanKeisan();
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
  EXPECT_EQ(p.f.toolMode, 0);
  p.solver->Release();
  wait_for_end(*pipeline);
  EXPECT_EQ(p.solver->Calls(), 1);
  // Ended, the solver's lock is free again.
  p.ExpectStart();
  // hold is still true, but the earlier release stays in force, so this run goes through without
  // another one.
  pipeline->OnKeisanKeisan();
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
  wait_for_end(*pipeline);
  EXPECT_EQ(p.solver->Calls(), 2);
}

TEST(Launch, LauncherOwnsItsBlockAndItsTexts) {
  std::string folder = "/data/";
  std::string name = "plan";
  std::string sys = "/start";
  CCalThreads launcher(
      std::make_unique<OwnedCalData>(platform::DataPath{folder, name}, sys, CalDataCounts{1, 2, 3, 4, 5}, 0));
  // Overwrites the caller's string after construction. The block holds raw pointers, so they must
  // point into the launcher's own copies for the next checks to pass.
  folder = "xxxxxx";
  const D_CalData& b = launcher.Block();
  EXPECT_EQ(std::string(b.pFolder, 6), "/data/");
  EXPECT_EQ(b.nNameLen, 4);
  // The counts 1 to 5 are all different, so a value put in the wrong field would show; the last
  // one belongs here.
  EXPECT_EQ(b.nMaxZoneIsland, 5);
  EXPECT_EQ(b.nBatch, 0);
  EXPECT_EQ(launcher.Data().folder, "/data/");
  // RegThread has not been called, and a launcher without a started thread counts as ended.
  EXPECT_TRUE(launcher.Ended());
}

// Two sets of names are compared: data() keeps the UTF-8 text used to open files, while the block
// carries CP932 bytes for the solver. U+1F30A has no CP932 code, so in the second row
// representable() is false and the name goes in unconverted. Lengths count bytes, not characters.
TEST(Launch, TheBlockCarriesTheNamesInCp932AndKeepsTheFileSystemNames) {
  struct Row {
    std::string folder, name, start;
    bool representable;
  };
  for (const Row& row : {Row{"/データ/", "港湾", "/起動", true}, Row{"/data/", "plan\U0001F30A", "/start", false}}) {
    SCOPED_TRACE(row.name);
    const OwnedCalData data(platform::DataPath{row.folder, row.name}, row.start, CalDataCounts{}, 1);
    EXPECT_EQ(data.representable(), row.representable);
    EXPECT_EQ(data.data().folder, row.folder);
    EXPECT_EQ(data.data().name, row.name);
    const D_CalData& b = data.block();
    const std::string name(b.pName, static_cast<std::size_t>(b.nNameLen));
    if (row.representable) {
      EXPECT_EQ(std::string(b.pFolder, static_cast<std::size_t>(b.nFolderLen)), platform::utf8_to_cp932(row.folder));
      EXPECT_EQ(name, platform::utf8_to_cp932(row.name));
      EXPECT_EQ(std::string(b.pSysPath, static_cast<std::size_t>(b.nSysPathLen)), platform::utf8_to_cp932(row.start));
    } else {
      EXPECT_EQ(name, row.name) << "a name CP932 cannot hold goes in as its bytes are";
    }
    EXPECT_EQ(b.nBatch, 1);
  }
}

}  // namespace
