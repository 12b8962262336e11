#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "batch/command_line.h"
#include "batch/messages.h"
#include "batch_fixture.h"
#include "platform/headless/scripted_prompt.h"
#include "solvers/client/solver_libraries.h"
#include "tests/running_solver_stand_in.h"

namespace {

// The state lines of cases "a" and "b" that both end normally: each case's
// lines come before the next case's.
const char kCasesAAndBInTheirOrder[] =
    "1\ta\tTitle of a\t待ち\n"
    "2\tb\tTitle of b\t待ち\n"
    "1\ta\tTitle of a\t計算中\n"
    "1\ta\tTitle of a\t終了\n"
    "2\tb\tTitle of b\t計算中\n"
    "2\tb\tTitle of b\t終了\n";

class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() : solvers(FAKE_SOLVER_DIR) {
    prompt.set_failure_handler([](const std::string& m) { ADD_FAILURE() << m; });
  }
  // Checked after each test body: a scripted message that never appeared fails the test even when
  // the exit code was right.
  ~CommandLineTest() override { EXPECT_TRUE(prompt.expect_all_used()); }

  int run(const std::vector<std::string>& paths) {
    return run_command_line(paths, solvers, prompt, out, folder.sys);
  }

  BatchFolder folder;
  platform::ScriptedPrompt prompt;
  SolverLibraries solvers;
  std::ostringstream out;
};

TEST_F(CommandLineTest, AllCasesDonePrintsEachStateChangeAndExitsZero) {
  EXPECT_EQ(run({folder.write_case("a"), folder.write_case("b", "2,10,10,6,0", 1)}), kExitAllDone);
  EXPECT_EQ(out.str(), kCasesAAndBInTheirOrder);
  EXPECT_NE(read_text(folder.data + "b.YTM"), "-");
}

TEST_F(CommandLineTest, AnInterruptedCaseStopsTheBatchAndExitsOne) {
  EXPECT_EQ(run({folder.write_case("a", "1,10,10,4,0", 0, "mode=cancel"), folder.write_case("b")}),
            kExitInterrupted);
  EXPECT_EQ(folder.calls().size(), 1u);
}

TEST_F(CommandLineTest, AFailedComputationExitsOneAfterTheRestRan) {
  // In matrix mode the solver still returns 0 and leaves an error listing and an empty result
  // file. The failure has to be recognised from those, and unlike a cancel it lets b run.
  EXPECT_EQ(run({folder.write_case("a", "1,10,10,4,0", 0, "mode=matrix"), folder.write_case("b")}),
            kExitInterrupted);
  EXPECT_EQ(folder.calls().size(), 2u);
}

TEST_F(CommandLineTest, ABusyCalcDatExitsTwo) {
  RunningSolverStandIn solver(folder.sys, "other");
  prompt.expect(batch_text::kComputeCaption, "現在【other】を計算中です", platform::Answer::Ok);
  EXPECT_EQ(run({folder.write_case("a")}), kExitCalcRefused);
  EXPECT_TRUE(folder.calls().empty());
}

TEST_F(CommandLineTest, ACaseFileThatCannotBeOpenedIsNamedAndExitsOneAfterTheOthersRan) {
  const std::string missing = folder.data + "MISSING.ctd";
  prompt.expect(batch_text::kReadErrorCaption, batch_text::kCannotOpenCase + missing,
                platform::Answer::Ok);
  EXPECT_EQ(run({folder.write_case("a"), missing, folder.write_case("b")}), kExitInterrupted);
  EXPECT_EQ(folder.calls().size(), 2u);
  // The missing file gets no state line and uses up no number: b is the third argument but still
  // case 2.
  EXPECT_EQ(out.str(), kCasesAAndBInTheirOrder);
}

TEST_F(CommandLineTest, NoUsableCaseFileExitsThree) {
  const std::string missing = folder.data + "none.ctd";
  prompt.expect(batch_text::kReadErrorCaption, batch_text::kCannotOpenCase + missing,
                platform::Answer::Ok);
  EXPECT_EQ(run({missing}), kExitNoCases);
}

}  // namespace
