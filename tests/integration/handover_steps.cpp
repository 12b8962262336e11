/*
 * Steps for tests that pass a plan between the computation pipeline, the solvers and the batch
 * runner. The pipeline steps queue the one message they expect before the call and check
 * afterwards that it was used, so a missing message fails the test inside the step, whatever the
 * step returns.
 */
#include "handover_steps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "batch/batch_runner.h"
#include "computation/cal_threads.h"
#include "computation/pipeline_texts.h"
#include "computation/result_import.h"
#include "platform/headless/scripted_prompt.h"

using namespace pipeline_text;

std::shared_ptr<RecordingPort> real_solvers() {
  return std::make_shared<RecordingPort>(SOLVER_DIR);
}

int compute_with_pipeline(PlanFixture& f, ComputationPipeline& pipeline) {
  f.prompt.expect(kStartCaption, kAskStart, platform::Answer::Ok);
  pipeline.OnKeisanKeisan();
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  if (!pipeline.Launcher()) return -1;
  // The solver runs on the launcher's thread, so this polls up to 6000 times with 5 ms sleeps,
  // about 30 seconds or more, before the check below fails the test.
  for (int i = 0; i < 6000 && pipeline.ComputationRunning(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(pipeline.ComputationRunning());
  EXPECT_EQ(f.toolMode, 0);
  return pipeline.Launcher()->GetExitCode();
}

void write_batch_data_with_pipeline(PlanFixture& f, ComputationPipeline& pipeline) {
  f.prompt.expect(kCalCaption, kBatchDone, platform::Answer::Ok);
  pipeline.OnKeisanCaldata();
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
}

CaseEntry run_with_cadrune(const std::string& casePath, const std::string& startFolder, RecordingPort& solvers) {
  platform::ScriptedPrompt prompt;
  BatchRunner runner(prompt, startFolder);
  EXPECT_EQ(runner.open_cases({casePath}), 1) << prompt.report();
  EXPECT_EQ(runner.start(), StartResult::Started) << prompt.report();
  run_batch(runner, solvers);
  EXPECT_TRUE(prompt.ok()) << prompt.report();
  // Row 0 is read only when exactly one case is listed; otherwise a default entry goes back, so a
  // failed open does not index an empty list.
  return runner.cases().count() == 1 ? runner.cases().at(0) : CaseEntry{};
}

int import_with_pipeline(PlanFixture& f, ComputationPipeline& pipeline) {
  f.prompt.expect(kImportCaption, kImportDone, platform::Answer::Ok);
  const int result = pipeline.CalDat_Read();
  EXPECT_TRUE(f.prompt.expect_all_used()) << f.prompt.report();
  return result;
}

void set_irregular_waves(PlanFixture& f, double height, double period, int frequencies, int directions) {
  CVorn_Inf& inf = f.doc.m_Inf;
  inf.m_nWaveType = 1;
  inf.m_dWaveHeight = height;
  inf.m_dPeriod = period;
  inf.m_nFreqDivisions = frequencies;
  inf.m_nDirDivisions = directions;
  inf.m_dSmax = 10.0;
  // Both spreads are overwritten here, so a caller that wants others, such as 30 and 70, must
  // assign them after this call.
  inf.m_dSpreadRight = 60.0;
  inf.m_dSpreadLeft = 60.0;
}
