/*
 * Drives BatchRunner through whole batches, with case files from BatchFolder, scripted answers in
 * place of message boxes and a fake solver that logs its calls. A test opens cases, calls start,
 * then alternates next_run and finish, or lets run_batch do both, and compares the row states with
 * the log. A box has to be queued before the command that raises it. A normal end shows in its row
 * only at the following step, while a cancelled case shows as interrupted as soon as case_ended
 * returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_runner.h"
#include "batch/messages.h"
#include "batch_fixture.h"
#include "platform/headless/scripted_prompt.h"
#include "solvers/client/solver_libraries.h"
#include "tests/running_solver_stand_in.h"

namespace {

using platform::Answer;

// The member order matters: folder is declared first because runner takes folder.sys, and prompt
// comes before runner because runner is built with it. Destruction runs the other way round, so
// the prompt outlives the runner.
class BatchRunnerTest : public ::testing::Test {
 protected:
  BatchRunnerTest() : runner(prompt, folder.sys), solvers(FAKE_SOLVER_DIR) {
    prompt.set_failure_handler([](const std::string& m) { ADD_FAILURE() << m; });
  }
  // A queued box that never appeared fails the test here, so tests need no check of their own for
  // missing messages.
  ~BatchRunnerTest() override { EXPECT_TRUE(prompt.expect_all_used()); }

  void expect_box(const std::string& caption, const std::string& text) {
    prompt.expect(caption, text, Answer::Ok);
  }

  // The state texts of all rows.
  std::vector<std::string> states() const {
    std::vector<std::string> out;
    for (int i = 0; i < runner.cases().count(); ++i)
      out.push_back(case_state_text(runner.cases().at(i).shown));
    return out;
  }

  // Steps until a case's solver call is due; nullptr when the batch ended.
  CaseRun* next_run() {
    // A step may return no run while the batch is still active, so the loop goes on until there is
    // a run or the batch is over.
    while (runner.batch_active())
      if (CaseRun* run = runner.step()) return run;
    return nullptr;
  }

  // Runs the solver on the calling thread and reports its result, so the runner is ready for the
  // next step on return. The row of a normally ended case still reads 計算中 at this point.
  void finish(CaseRun* run) {
    const int result = solvers.run(run->irregular(), run->block());
    runner.case_ended(result, solvers.load_error());
  }

  std::vector<std::string> called_names() const {
    std::vector<std::string> names;
    for (const auto& call : folder.calls()) names.push_back(call.at("name"));
    return names;
  }

  BatchFolder folder;
  platform::ScriptedPrompt prompt;
  BatchRunner runner;
  SolverLibraries solvers;
};

using Rows = std::vector<std::string>;

// The mark "#1" in the second line makes old.ctd a file of another model. The cases around it must
// still open and close up to rows 0 and 1.
TEST_F(BatchRunnerTest, OpenSkipsOtherModelWithOneMessage) {
  const std::string a = folder.write_case("a");
  const std::string old = folder.data + "old.ctd";
  folder.write_data("old.ctd", "\"Old\"\r\n#1\r\n1,2,3,4,5\r\n0\r\n");
  const std::string b = folder.write_case("b");
  expect_box(batch_text::kReadErrorCaption, batch_text::kOtherModel);
  EXPECT_EQ(runner.open_cases({a, old, b}), 2);
  ASSERT_EQ(runner.cases().count(), 2);
  EXPECT_EQ(runner.cases().at(0).name, "a");
  EXPECT_EQ(runner.cases().at(1).name, "b");
  EXPECT_EQ(states(), (Rows{"待ち", "待ち"}));
}

// Of the sizes "2,30,20,8,4" the first number becomes m_nZones and the fifth m_nMaxZoneIsland. The
// extension .CTD has to be cut from the name just like .ctd.
TEST_F(BatchRunnerTest, OpenStripsQuotesAndReadsUpperCaseCrLfFiles) {
  const std::string path = folder.write_case("UPPER", "2,30,20,8,4", 1, "mode=normal", ".CTD");
  EXPECT_EQ(runner.open_cases({path}), 1);
  const CaseEntry& entry = runner.cases().at(0);
  EXPECT_EQ(entry.name, "UPPER");
  EXPECT_EQ(entry.title, "Title of UPPER");
  EXPECT_EQ(entry.record.m_strPath, path);
  EXPECT_EQ(entry.record.m_nZones, 2);
  EXPECT_EQ(entry.record.m_nMaxZoneIsland, 4);
  EXPECT_EQ(entry.record.m_nWaveType, 1);
}

// The message text ends with the path that failed, so the user can tell which of several files is
// meant.
TEST_F(BatchRunnerTest, UnreadableFileIsNamedAndTheRestStillOpens) {
  const std::string a = folder.write_case("a");
  const std::string missing = folder.data + "missing.ctd";
  const std::string b = folder.write_case("b");
  expect_box(batch_text::kReadErrorCaption, batch_text::kCannotOpenCase + missing);
  EXPECT_EQ(runner.open_cases({a, missing, b}), 2);
  EXPECT_EQ(runner.cases().at(1).name, "b");
}

TEST_F(BatchRunnerTest, OldVersionFileIsSkipped) {
  folder.write_data("old.ctd", "\"Old\"\r\n3,1,1,1,1\r\n0\r\n");
  expect_box(batch_text::kReadErrorCaption, batch_text::kOldVersion);
  EXPECT_EQ(runner.open_cases({folder.data + "old.ctd"}), 0);
}

// The same path is used throughout, so a repeated path counts as a case of its own. All paths
// beyond the capacity share a single box instead of raising one each.
TEST_F(BatchRunnerTest, The101stCaseIsRefusedWithOneMessage) {
  const std::string path = folder.write_case("a");
  const std::vector<std::string> paths(102, path);
  expect_box(batch_text::kReadErrorCaption, batch_text::kTableFull);
  EXPECT_EQ(runner.open_cases(paths), CaseTable::kCapacity);
  EXPECT_EQ(runner.cases().count(), CaseTable::kCapacity);
}

TEST_F(BatchRunnerTest, RunsCasesInOrderAndMarksEachEndWhenTheNextStarts) {
  runner.open_cases({folder.write_case("a"), folder.write_case("b"), folder.write_case("c")});
  ASSERT_EQ(runner.start(), StartResult::Started);
  finish(next_run());
  CaseRun* second = next_run();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->index(), 1);
  EXPECT_EQ(states(), (Rows{"終了", "計算中", "待ち"}));
  finish(second);
  finish(next_run());
  // The third solver call has ended, yet its row changes only when the next step finds nothing
  // left to run.
  EXPECT_EQ(states(), (Rows{"終了", "終了", "計算中"}));
  EXPECT_EQ(next_run(), nullptr);
  EXPECT_EQ(states(), (Rows{"終了", "終了", "終了"}));
  EXPECT_FALSE(runner.batch_active());
  EXPECT_EQ(called_names(), (Rows{"a", "b", "c"}));
}

// A cancelled case ends the batch and becomes the next case again, so the second start begins at
// index 1. The log then reads a, b, b, c: b is called twice and a is not repeated.
TEST_F(BatchRunnerTest, CancelStopsTheBatchAndStartResumesWithTheInterruptedCase) {
  runner.open_cases({folder.write_case("a"), folder.write_case("b", "1,10,10,4,0", 0, "mode=cancel"),
                     folder.write_case("c")});
  runner.start();
  run_batch(runner, solvers);
  EXPECT_EQ(states(), (Rows{"終了", "中断", "待ち"}));
  EXPECT_EQ(runner.next_case(), 1);
  EXPECT_EQ(runner.cases().at(1).record.m_nState, 0);

  // Replacing the instructions lets the second call of b end normally; with "mode=cancel" left in
  // place the batch would stop there again.
  folder.write_data("b.CAL", "mode=normal\r\n");
  runner.start();
  run_batch(runner, solvers);
  EXPECT_EQ(states(), (Rows{"終了", "終了", "終了"}));
  EXPECT_EQ(called_names(), (Rows{"a", "b", "b", "c"}));
}

// Deleting row 1 moves r2 and r3 up by one, and their sizes and wave type have to move with them.
// The second call must therefore carry 3,31,32,33,34 of r2 and not the sizes of the deleted r1.
// Wave type 1 goes to the entry Sulvane, and wave type 0 to Pellorn.
TEST_F(BatchRunnerTest, DeletingBeforeStartPassesTheMovedCasesOwnSizes) {
  runner.open_cases({folder.write_case("r0", "1,11,12,13,14"), folder.write_case("r1", "2,21,22,23,24"),
                     folder.write_case("r2", "3,31,32,33,34", 1),
                     folder.write_case("r3", "4,41,42,43,44")});
  runner.delete_case(1);
  ASSERT_EQ(runner.cases().count(), 3);
  EXPECT_EQ(runner.cases().at(1).name, "r2");
  EXPECT_EQ(runner.cases().at(1).record.m_nWaveType, 1);
  runner.start();
  run_batch(runner, solvers);
  const auto calls = folder.calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].at("sizes"), "1,11,12,13,14");
  EXPECT_EQ(calls[1].at("sizes"), "3,31,32,33,34");
  EXPECT_EQ(calls[1].at("entry"), "Sulvane");
  EXPECT_EQ(calls[2].at("sizes"), "4,41,42,43,44");
  EXPECT_EQ(calls[2].at("entry"), "Pellorn");
}

// Results of an earlier run lie in the data folder before the start. The fake solver logs what it
// finds when called: ytm and ytb of 0 mean that the old files were gone by then, and the status
// file had already changed from RT to YT. The lengths are byte counts passed beside the strings, 7
// for "harbour". The data folder keeps its trailing '/', the start folder has none.
TEST_F(BatchRunnerTest, PassesTheArgumentBlockAfterReplacingTheResultFiles) {
  runner.open_cases({folder.write_case("harbour", "5,600,300,2000,40", 1)});
  folder.write_data("harbour.YTM", "old results\r\n");
  folder.write_data("harbour.ytb", "old\r\n");
  folder.write_data("harbour.YNO", "RT\r\n");
  runner.start();
  run_batch(runner, solvers);
  const auto calls = folder.calls();
  ASSERT_EQ(calls.size(), 1u);
  const auto& call = calls[0];
  EXPECT_EQ(call.at("entry"), "Sulvane");
  EXPECT_EQ(call.at("folder"), folder.data);
  EXPECT_EQ(call.at("folder").back(), '/');
  EXPECT_EQ(call.at("folder_len"), std::to_string(folder.data.size()));
  EXPECT_EQ(call.at("name"), "harbour");
  EXPECT_EQ(call.at("name_len"), "7");
  EXPECT_EQ(call.at("sys"), folder.sys);
  EXPECT_NE(call.at("sys").back(), '/');
  EXPECT_EQ(call.at("sys_len"), std::to_string(folder.sys.size()));
  EXPECT_EQ(call.at("sizes"), "5,600,300,2000,40");
  EXPECT_EQ(call.at("batch"), "1");
  EXPECT_EQ(call.at("ytm"), "0");
  EXPECT_EQ(call.at("ytb"), "0");
  EXPECT_FALSE(std::filesystem::exists(folder.data + "harbour.ytb"));
  // The log holds the line end as a written-out backslash sequence, because a real one would split
  // the record that calls() reads line by line.
  EXPECT_EQ(call.at("yno"), "YT\\r\\n");
}

// A folder with the name of the status file keeps that file from being written. The failure stops
// the whole batch, so b stays waiting, and m_nState 0 leaves a open for another start.
TEST_F(BatchRunnerTest, AnUnwritableStatusFileInterruptsTheCaseWithoutCallingTheSolver) {
  runner.open_cases({folder.write_case("a"), folder.write_case("b")});
  std::filesystem::create_directory(folder.data + "a.YNO");
  expect_box(batch_text::kStatusCaption, batch_text::kStatusFailed);
  runner.start();
  run_batch(runner, solvers);
  EXPECT_EQ(states(), (Rows{"中断", "待ち"}));
  EXPECT_EQ(runner.cases().at(0).record.m_nState, 0);
  EXPECT_TRUE(folder.calls().empty());
  EXPECT_FALSE(runner.batch_active());
}

// With a finished and b running at index 1, rows 0 and 1 refuse deletion, but the waiting d behind
// them can go. Deleting at or above the running row would shift the index that the running case
// refers to.
TEST_F(BatchRunnerTest, CommandsWhileACaseRunsKeepTheRunningCaseSafe) {
  runner.open_cases({folder.write_case("a"), folder.write_case("b", "1,10,10,4,0", 0, "mode=cancel"),
                     folder.write_case("c"), folder.write_case("d")});
  runner.start();
  finish(next_run());
  CaseRun* running = next_run();
  ASSERT_EQ(running->index(), 1);

  expect_box(batch_text::kDeleteCaption, batch_text::kCannotDelete);
  runner.delete_case(0);
  expect_box(batch_text::kDeleteCaption, batch_text::kCannotDelete);
  runner.delete_case(1);
  runner.delete_case(3);
  EXPECT_EQ(runner.cases().count(), 3);

  expect_box(batch_text::kComputeCaption, "現在【b】を計算中です");
  EXPECT_EQ(runner.start(), StartResult::Busy);
  // The next case is already 2 while b runs. The cancelled end below sets it back to 1, so that b
  // is computed again.
  EXPECT_EQ(runner.next_case(), 2);

  EXPECT_EQ(runner.open_cases({folder.write_case("e")}), 1);
  EXPECT_EQ(runner.cases().at(3).name, "e");

  expect_box(batch_text::kComputeCaption, batch_text::kRefuseNewList);
  EXPECT_FALSE(runner.new_list());
  expect_box(batch_text::kComputeCaption, batch_text::kRefuseClose);
  EXPECT_FALSE(runner.may_close());

  finish(running);
  EXPECT_EQ(runner.next_case(), 1);
  EXPECT_EQ(states(), (Rows{"終了", "中断", "待ち", "待ち"}));
  EXPECT_TRUE(runner.may_close());
  EXPECT_TRUE(runner.new_list());
  EXPECT_EQ(runner.cases().count(), 0);
}

// Unlike a cancel, a failed computation does not stop the batch: a is marked 異常終了 and b still
// runs.
TEST_F(BatchRunnerTest, ASingularSystemMarksTheCaseFailedAndTheBatchGoesOn) {
  runner.open_cases({folder.write_case("a", "1,10,10,4,0", 0, "mode=matrix"), folder.write_case("b")});
  runner.start();
  run_batch(runner, solvers);
  EXPECT_EQ(states(), (Rows{"異常終了", "終了"}));
  EXPECT_EQ(called_names(), (Rows{"a", "b"}));
}

TEST_F(BatchRunnerTest, StartIsRefusedByCalcDat) {
  runner.open_cases({folder.write_case("a")});
  struct Row {
    const char* bytes;
    std::string text;
    StartResult result;
  };
  for (const Row& row : {Row{"1\r\nother\r\n", "現在【other】を計算中です", StartResult::Busy},
                         Row{"x\r\n", batch_text::kCalcUnreadable, StartResult::CalcUnreadable}}) {
    folder.write_calc(row.bytes);
    // A "1" counts while its solver runs.
    std::optional<RunningSolverStandIn> solver;
    if (row.result == StartResult::Busy) solver.emplace(folder.sys, "other");
    expect_box(batch_text::kComputeCaption, row.text);
    EXPECT_EQ(runner.start(), row.result);
  }
  std::filesystem::remove(folder.sys + "/CALC.DAT");
  expect_box(batch_text::kComputeCaption, batch_text::kCalcMissing);
  EXPECT_EQ(runner.start(), StartResult::CalcMissing);
  EXPECT_FALSE(runner.batch_active());
  EXPECT_TRUE(folder.calls().empty());
}

// The "1" in CALC.DAT alone does not block a start; a running solver has to hold it as well. After
// the batch the file is back to "0", so the stale name is gone too.
TEST_F(BatchRunnerTest, AFlagThatNoRunningSolverHoldsIsStale) {
  runner.open_cases({folder.write_case("a")});
  folder.write_calc("1\r\nkilled\r\n");
  EXPECT_EQ(runner.start(), StartResult::Started);
  run_batch(runner, solvers);
  EXPECT_EQ(called_names(), (Rows{"a"}));
  EXPECT_EQ(read_text(folder.sys + "/CALC.DAT"), "0\r\n");
}

// The check is made again before each case, not just at start. Here the other program appears
// after a has ended, so the box comes from the step inside next_run. The batch ends with b still
// waiting, and the second start goes on from b without repeating a.
TEST_F(BatchRunnerTest, ACaseWaitsWhileAnotherProgramComputes) {
  runner.open_cases({folder.write_case("a"), folder.write_case("b")});
  EXPECT_EQ(runner.start(), StartResult::Started);
  finish(next_run());
  RunningSolverStandIn solver(folder.sys, "other");
  ASSERT_TRUE(solver.holding());
  expect_box(batch_text::kComputeCaption, "現在【other】を計算中です");
  EXPECT_EQ(next_run(), nullptr);
  EXPECT_EQ(states(), (Rows{"終了", "待ち"}));
  EXPECT_EQ(called_names(), (Rows{"a"}));
  solver.end();
  EXPECT_EQ(runner.start(), StartResult::Started);
  run_batch(runner, solvers);
  EXPECT_EQ(called_names(), (Rows{"a", "b"}));
}

// The solver libraries are looked for in the start folder of the test, which holds none, so the
// call returns kNotLoaded.
TEST_F(BatchRunnerTest, AMissingSolverLibraryInterruptsTheCase) {
  SolverLibraries missing(folder.sys);
  runner.open_cases({folder.write_case("a")});
  runner.start();
  CaseRun* run = next_run();
  const int result = missing.run(run->irregular(), run->block());
  EXPECT_EQ(result, SolverPort::kNotLoaded);
  // The expectation can be queued only now, because the text of load_error() is known after the
  // failed call and the box appears in case_ended.
  prompt.expect(batch_text::kSolverCaption, missing.load_error(), Answer::Ok);
  runner.case_ended(result, missing.load_error());
  EXPECT_EQ(states(), (Rows{"中断"}));
  EXPECT_NE(missing.load_error().find("libpellorn.so"), std::string::npos);
}

// A message box whose own event loop runs another idle pass, as a window's
// message box does.
class NestedPassPrompt final : public platform::Prompt {
 public:
  Answer ask(const std::string&, const std::string& caption, platform::Buttons,
             platform::Icon) override {
    captions.push_back(caption);
    // Only the first box steps the runner. If the nested step raised another box, the size would
    // be 2 and the recursion would end there.
    if (runner && captions.size() == 1) nested_run = runner->step();
    return Answer::Ok;
  }
  // Set after construction, since the runner itself needs the prompt first; while it is null,
  // ask() just records the caption.
  BatchRunner* runner = nullptr;
  CaseRun* nested_run = nullptr;
  std::vector<std::string> captions;
};

// The status file cannot be written, so step() shows a box, and that box calls step() again. The
// inner call must return nullptr and raise no second box, which the single recorded caption
// proves.
TEST(BatchRunnerNesting, AnIdlePassInsideAStatusFileMessageStartsNothing) {
  const BatchFolder folder;
  NestedPassPrompt prompt;
  BatchRunner runner(prompt, folder.sys);
  prompt.runner = &runner;
  runner.open_cases({folder.write_case("a")});
  std::filesystem::create_directory(folder.data + "a.YNO");
  runner.start();
  EXPECT_EQ(runner.step(), nullptr);
  EXPECT_EQ(prompt.nested_run, nullptr);
  EXPECT_EQ(prompt.captions, (Rows{batch_text::kStatusCaption}));
  EXPECT_FALSE(runner.batch_active());
}

}  // namespace
