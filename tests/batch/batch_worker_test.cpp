/*
 * Runs a batch through BatchWorker, with solver calls on a thread of their own and their results
 * coming back through a queued poster. The test plays the event loop: pump_until alternates idle
 * passes with posted calls until a condition holds. The runner's commands are called from the test
 * thread meanwhile.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "batch/batch_worker.h"
#include "batch/messages.h"
#include "batch_fixture.h"
#include "platform/headless/queued_poster.h"
#include "platform/headless/scripted_prompt.h"
#include "solvers/client/solver_libraries.h"

namespace {

// Pumps idle passes and posted calls until `done` holds (at most ten seconds).
template <class Done>
bool pump_until(BatchWorker& worker, platform::QueuedPoster& poster, Done done) {
  // It sleeps only when nothing was posted, so 10000 passes of about 1 ms bound the wait and a
  // hanging solver fails the test instead of blocking it.
  for (int i = 0; i < 10000 && !done(); ++i) {
    worker.idle_pass();
    if (poster.pump() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

TEST(BatchWorker, RunsEachCaseOnAWorkerThreadWhileCommandsStayUsable) {
  const BatchFolder folder;
  platform::ScriptedPrompt prompt;
  prompt.set_failure_handler([](const std::string& m) { ADD_FAILURE() << m; });
  BatchRunner runner(prompt, folder.sys);
  SolverLibraries solvers(FAKE_SOLVER_DIR);
  platform::QueuedPoster poster;
  BatchWorker worker(runner, solvers, poster);
  int wakes = 0;
  worker.set_wake([&] { ++wakes; });

  // The line "wait=a.GO" holds the first call until that file appears, so the checks in between
  // cannot race with its end.
  runner.open_cases({folder.write_case("a", "1,10,10,4,0", 0, "mode=normal\r\nwait=a.GO"),
                     folder.write_case("b")});
  runner.start();
  ASSERT_TRUE(pump_until(worker, poster, [&] { return runner.case_running(); }));
  EXPECT_FALSE(worker.wants_idle());

  // The solver call blocks on its own thread; the commands answer meanwhile.
  prompt.expect(batch_text::kDeleteCaption, batch_text::kCannotDelete, platform::Answer::Ok);
  runner.delete_case(0);
  EXPECT_EQ(runner.open_cases({folder.write_case("c")}), 1);
  prompt.expect(batch_text::kComputeCaption, "現在【a】を計算中です", platform::Answer::Ok);
  runner.start();
  EXPECT_EQ(case_state_text(runner.cases().at(0).shown), std::string("計算中"));

  folder.write_data("a.GO", "");
  ASSERT_TRUE(pump_until(worker, poster, [&] { return !runner.batch_active(); }));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(runner.cases().at(i).shown, CaseState::Done) << i;
  EXPECT_EQ(folder.calls().size(), 3u);
  // Cases a, b and the later added c make three wakes.
  EXPECT_EQ(wakes, 3);
  EXPECT_TRUE(prompt.expect_all_used());
}

}  // namespace
