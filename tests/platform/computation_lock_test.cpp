// "Running" as the computation lock tells it: a "1" in "CALC.DAT" counts
// only while a holder of the start folder's lock runs.
#include "platform/computation_lock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "tests/running_solver_stand_in.h"

namespace {

namespace fs = std::filesystem;
using platform::CalcStatus;

// A fresh start folder per test.
class ComputationLock : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test, so tests do not see each other's lock or
    // "CALC.DAT".
    folder = fs::path(TEST_OUTPUT_DIR) / "platform_services" / "computation_lock" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Files left by an earlier run would look like a stale or running computation, so they go
    // first.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  fs::path folder;
};

// Reads raw bytes, so the CR LF line ends are compared as well.
std::string calc_dat(const fs::path& folder) { return platform::read_file_bytes(folder / "CALC.DAT"); }

TEST_F(ComputationLock, ARunningSolverIsBusyAndItsFlagSurvivesTheStartUpReset) {
  RunningSolverStandIn solver(folder, "harbour");
  ASSERT_TRUE(solver.holding());

  // False means that nothing was reset: the lock has a live holder, so the "1" is true and must
  // stay.
  EXPECT_FALSE(platform::reset_stale_calc_status(folder));
  EXPECT_EQ(calc_dat(folder), "1\r\nharbour\r\n");
  // A refused claim still returns a result. It carries the name of the run in the way, and a lock
  // that is not held.
  const platform::ComputationClaim claim = platform::claim_computation(folder, "second");
  EXPECT_EQ(claim.status.kind, CalcStatus::Busy);
  EXPECT_EQ(claim.status.running_name, "harbour");
  EXPECT_FALSE(claim.lock.held());

  // Killed: its "1" is stale now.
  solver.end();
  EXPECT_TRUE(platform::reset_stale_calc_status(folder));
  // The reset writes a "0" and drops the line with the name.
  EXPECT_EQ(calc_dat(folder), "0\r\n");
}

TEST_F(ComputationLock, AStaleFlagIsResetByTheClaimThatThenHoldsTheLock) {
  // Writes the "1" without taking the lock, which is the state a killed solver leaves behind.
  platform::write_calc_running(folder, "killed");
  platform::ComputationClaim claim = platform::claim_computation(folder, "plan");
  EXPECT_EQ(claim.status.kind, CalcStatus::Idle);
  EXPECT_TRUE(claim.lock.held());
  EXPECT_EQ(calc_dat(folder), "0\r\n");

  // Held, before its solver has written "CALC.DAT": the lock names the run.
  const platform::ComputationClaim second = platform::claim_computation(folder, "other");
  EXPECT_EQ(second.status.kind, CalcStatus::Busy);
  EXPECT_EQ(second.status.running_name, "plan");
  EXPECT_FALSE(platform::reset_stale_calc_status(folder));

  claim.lock.release();
  // Releasing the lock is enough for the next claim to succeed; no reset is needed in between.
  EXPECT_EQ(platform::claim_computation(folder, "other").status.kind, CalcStatus::Idle);
}

TEST_F(ComputationLock, WithoutALockFileCalcDatAloneDecides) {
  platform::write_calc_running(folder, "plan");
  // A directory in the place of the lock file keeps it from being opened as a file. Without a lock
  // to ask, the "1" is believed even though no solver runs, and the claim ends without a lock.
  fs::create_directory(folder / platform::kComputationLockFile);
  const platform::ComputationClaim claim = platform::claim_computation(folder, "other");
  EXPECT_EQ(claim.status.kind, CalcStatus::Busy);
  EXPECT_EQ(claim.status.running_name, "plan");
  EXPECT_FALSE(claim.lock.held());
}

TEST_F(ComputationLock, TheLockNamesTheCaseItsHolderComputes) {
  const platform::DataPath plan{(folder / "data").string() + "/", "plan"};
  fs::create_directories(folder / "data");
  EXPECT_FALSE(platform::computation_runs_for(folder, plan)) << "no lock file yet";
  // The third argument records folder and name of the case in the lock; the name alone would not
  // tell equal names in two folders apart.
  platform::ComputationClaim claim = platform::claim_computation(folder, "plan", plan);
  ASSERT_TRUE(claim.lock.held());
  // The data name is the first line of the lock file, here "plan" and a line feed, 5 bytes.
  EXPECT_EQ(platform::read_file_bytes(folder / platform::kComputationLockFile).substr(0, 5), "plan\n");
  // Named however the folder is written: the same case.
  EXPECT_TRUE(platform::computation_runs_for(folder, {(folder / "data" / ".." / "data").string(), "plan"}));
  // Folder and name must both match: the same folder with another name fails, and so does the same
  // name in another folder.
  EXPECT_FALSE(platform::computation_runs_for(folder, {plan.folder, "other"}));
  EXPECT_FALSE(platform::computation_runs_for(folder, {(folder / "elsewhere").string() + "/", "plan"}));
  EXPECT_FALSE(platform::computation_runs_for({}, {}));
  // Others name the run by its data name alone; looking changed nothing.
  const platform::ComputationClaim second = platform::claim_computation(folder, "other");
  EXPECT_EQ(second.status.running_name, "plan");
  // The refused claim for "other" must not have overwritten the case recorded by the holder.
  EXPECT_TRUE(platform::computation_runs_for(folder, plan));

  claim.lock.release();
  EXPECT_FALSE(platform::computation_runs_for(folder, plan)) << "the computation has ended";
}

TEST_F(ComputationLock, AHolderThatNamesNoCaseComputesNoneOfThem) {
  RunningSolverStandIn solver(folder, "plan");
  ASSERT_TRUE(solver.holding());
  EXPECT_FALSE(platform::computation_runs_for(folder, {folder.string() + "/", "plan"}));
}

}  // namespace
