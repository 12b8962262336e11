/*
 * Runs run_entry, the frame around a solver computation, with a fake computation, a recording
 * progress host and a folder of its own. A test prepares the folder and the block, calls run(),
 * and then looks at the return value, the files and the calls the host recorded. The tests
 * together fix the order of the frame's steps: text and memory checks, allocation, status file,
 * computation, result and stamps, end message. The fake's `body` runs in the middle of this, so a
 * test can look at the state of a running computation from inside it.
 */
#include "solvers/common/entry_frame.h"

#include <functional>
#include <regex>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/text.h"
#include "solvers/common/progress/progress_box.h"
#include "tests/solvers/common/frame_fixture.h"
#include "tests/solvers/common/recording_host.h"

namespace solver {
namespace {

using ::testing::HasSubstr;
using testing::RecordingHost;
using testing::RunFolder;

// A computation that does what the test says and records its calls.
class FakeComputation final : public LibraryComputation {
 public:
  // The default body leaves one known line in the listing and one in the result, which the test of
  // the normal end reads back.
  std::function<RunOutcome(RunFiles&)> body = [](RunFiles& f) {
    f.listing.line("listed");
    f.result.count_line(0);
    return RunOutcome{};
  };
  ArrayBounds allocated;
  int allocations = 0, releases = 0, runs = 0;
  bool allocation_fails = false;
  std::string cal_seen;

  std::string_view title() const override { return "規則波計算中 - "; }
  double memory_estimate(const ArrayBounds& b) const override {
    return 8.0 * static_cast<double>(b.system) * static_cast<double>(b.system);
  }
  double need = -1.0;  // the estimate when negative
  double peak_memory_need(const ArrayBounds& b) const override {
    return need < 0.0 ? memory_estimate(b) : need;
  }
  bool allocate(const ArrayBounds& b) override {
    // The bounds are kept even when the allocation is to fail, so a test can see what the frame
    // asked for.
    allocated = b;
    ++allocations;
    return !allocation_fails;
  }
  void release() override { ++releases; }
  RunOutcome run(RunFiles& files) override {
    ++runs;
    // A copy, so that the text can still be compared after run_entry has returned.
    cal_seen = std::string(files.cal_text);
    return body(files);
  }
};

class EntryFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registered pointer refers to this member, so the table has to live as long as the
    // registration does.
    table_ = host_.table();
    set_progress_host(&table_);
  }
  // Takes the host back before the fixture and its table are gone; otherwise the next test would
  // start with a dangling pointer.
  void TearDown() override { set_progress_host(nullptr); }

  int run() { return run_entry(&folder_.block(), state_, computation_); }

  RunFolder folder_;
  RecordingHost host_;
  SolverProgressHost table_{};
  // One state per test: two run() calls in the same test share the bounds kept in it, while
  // another test starts afresh.
  LibraryState state_;
  FakeComputation computation_;
  bool checked_at_close_ = false;
};

TEST(ProgressBars, EachStageHasItsBarOfTheProgressBox) {
  const std::pair<Stage, int> rows[] = {{Stage::frequency, 1000}, {Stage::direction, 1001},
                                        {Stage::assembly, 1002},  {Stage::solve_rows, 1003},
                                        {Stage::zone, 1004},      {Stage::evaluation, 1005},
                                        {Stage::elimination, 1006}};
  for (const auto& [stage, bar] : rows) EXPECT_EQ(progress_bar(stage), bar);
}

TEST_F(EntryFrameTest, NormalEndLeavesFilesStatusAndStampsBeforeTheMessage) {
  folder_.write_cal("data\r\n", ".cal");  // found without regard to case
  // The checks sit in the close call because after run() it could no longer be told whether the
  // files came before the message or after it.
  host_.on_close = [this] {
    // By the time the end message shows, everything is on disk.
    EXPECT_EQ(folder_.calc_dat(), "0\r\n");
    EXPECT_TRUE(folder_.has("TIME.TMP"));
    EXPECT_EQ(RunFolder::read(folder_.file(".YTM")), "         0\r\n");
    EXPECT_EQ(RunFolder::read(folder_.file(".LST")), "listed\r\n");
    checked_at_close_ = true;
  };
  EXPECT_EQ(run(), 0);
  // Without this the test would also pass when the close call never came and its checks were
  // skipped.
  EXPECT_TRUE(checked_at_close_);
  EXPECT_EQ(computation_.cal_seen, "data\r\n");
  EXPECT_EQ(host_.title, "規則波計算中 - plan");
  EXPECT_EQ(host_.closes, std::vector<std::string>{"処理は正常終了しました."});
  EXPECT_EQ(computation_.releases, 1);

  const std::string stamps = RunFolder::read(folder_.dir() / "TIME.TMP");
  // Two stamps, each a date line such as 05-Mar-24 and a time line such as 09:30:00. The first
  // date is held to the English month names, the second just to their shape.
  const std::regex form(
      "\\d\\d-(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)-\\d\\d\r\n\\d\\d:\\d\\d:\\d\\d\r\n"
      "\\d\\d-[A-Z][a-z][a-z]-\\d\\d\r\n\\d\\d:\\d\\d:\\d\\d\r\n");
  EXPECT_TRUE(std::regex_match(stamps, form)) << stamps;
}

TEST_F(EntryFrameTest, CalcDatHoldsTheNameWhileRunning) {
  folder_.write_cal("x\r\n");
  computation_.body = [this](RunFiles&) {
    EXPECT_EQ(folder_.calc_dat(), "1\r\nplan\r\n");
    return RunOutcome{};
  };
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(folder_.calc_dat(), "0\r\n");
}

TEST_F(EntryFrameTest, MissingDataFileLeavesEarlierFilesUntouched) {
  folder_.write(folder_.file(".LST"), "old listing");
  folder_.write(folder_.file(".YTM"), "old result");
  folder_.write(folder_.dir() / "TIME.TMP", "old stamps");
  // The missing file is noticed before the listing, the result or the stamps are opened for
  // writing, so the texts of the earlier run survive. The status still ends as "0".
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(host_.errors,
            std::vector<std::string>{"計算用データファイル(.CAL)が見つかりません.\n" + folder_.file(".CAL").string()});
  EXPECT_EQ(RunFolder::read(folder_.file(".LST")), "old listing");
  EXPECT_EQ(RunFolder::read(folder_.file(".YTM")), "old result");
  EXPECT_EQ(RunFolder::read(folder_.dir() / "TIME.TMP"), "old stamps");
  EXPECT_EQ(folder_.calc_dat(), "0\r\n");
  EXPECT_EQ(host_.opened, 0);
  // release() comes once even though the box was never opened.
  EXPECT_EQ(computation_.releases, 1);
}

TEST_F(EntryFrameTest, CancelConfirmedLeavesNoResultAndNoStamps) {
  folder_.write_cal("x\r\n");
  folder_.write(folder_.file(".YTM"), "old result");
  folder_.write(folder_.dir() / "TIME.TMP", "old stamps");
  host_.cancel_at_call = 2;
  host_.cancel_answers = {1};
  int bars_after_cancel = 0;
  computation_.body = [&](RunFiles& f) {
    f.result.count_line(3);
    for (int p = 0; p < 10; ++p) {
      if (!f.progress.report(Stage::evaluation, p * 10)) return RunOutcome{RunEnd::cancelled, {}};
      ++bars_after_cancel;
    }
    return RunOutcome{};
  };
  EXPECT_EQ(run(), 1);
  // The reports for 0 and 10 return true and the one for 20 returns false, so the loop counts 2
  // and leaves with `cancelled`.
  EXPECT_EQ(bars_after_cancel, 2);
  // The earlier result is gone too, since a cancelled run must not leave one that could pass for
  // its own. The old stamps stay, as this run writes none.
  EXPECT_FALSE(folder_.has("plan.YTM"));
  EXPECT_EQ(RunFolder::read(folder_.dir() / "TIME.TMP"), "old stamps");
  EXPECT_EQ(folder_.calc_dat(), "0\r\n");
  EXPECT_EQ(host_.closes, std::vector<std::string>{"<none>"});
  EXPECT_TRUE(host_.errors.empty());
}

TEST_F(EntryFrameTest, CancelAnsweredNoGoesOn) {
  folder_.write_cal("x\r\n");
  host_.cancel_at_call = 2;
  // 0 is the answer No: the report that asked returns true like the others, so all ten count, and
  // the question is not repeated.
  host_.cancel_answers = {0};
  int bars = 0;
  computation_.body = [&](RunFiles& f) {
    for (int p = 0; p < 10; ++p) bars += f.progress.report(Stage::evaluation, p * 10) ? 1 : 0;
    return RunOutcome{};
  };
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(bars, 10);
  EXPECT_EQ(host_.questions.size(), 1u);
}

TEST_F(EntryFrameTest, RefusedDataClosesTheBoxAndTellsWhy) {
  folder_.write_cal("x\r\n");
  computation_.body = [](RunFiles& f) {
    // A line is already in the result when the computation refuses, so the check below shows that
    // a begun result file is removed.
    f.result.count_line(1);
    return RunOutcome{RunEnd::refused, "領域 1 の見出し が正しくありません"};
  };
  EXPECT_EQ(run(), 1);
  // The box closes without a text and the reason goes out as an error, so the user sees one
  // message and not two.
  EXPECT_EQ(host_.closes, std::vector<std::string>{"<none>"});
  EXPECT_EQ(host_.errors, std::vector<std::string>{"領域 1 の見出し が正しくありません"});
  EXPECT_FALSE(folder_.has("plan.YTM"));
  EXPECT_EQ(folder_.calc_dat(), "0\r\n");
  EXPECT_FALSE(folder_.has("TIME.TMP"));
  EXPECT_EQ(computation_.releases, 1);
}

TEST_F(EntryFrameTest, SingularSystemEndsNormallyWithItsOwnMessage) {
  folder_.write_cal("x\r\n");
  computation_.body = [](RunFiles&) { return RunOutcome{RunEnd::singular, {}}; };
  // A singular system is not a failure for the caller: the return value is 0, the result file
  // stays although it is empty, and the stamps are written. Just the end message differs.
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(RunFolder::read(folder_.file(".YTM")), "");
  EXPECT_TRUE(folder_.has("TIME.TMP"));
  ASSERT_EQ(host_.closes.size(), 1u);
  EXPECT_THAT(host_.closes[0], HasSubstr("特異"));
}

TEST_F(EntryFrameTest, BatchEndShowsNoMessage) {
  folder_.write_cal("x\r\n");
  // In a batch the normal end still returns 0, but the box closes without the end message.
  folder_.block().nBatch = 1;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(host_.closes, std::vector<std::string>{"<none>"});
}

TEST_F(EntryFrameTest, BoxFailureIsReported) {
  folder_.write_cal("x\r\n");
  host_.open_result = 0;
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(host_.errors, std::vector<std::string>{"ダイアログの生成に失敗しました."});
  EXPECT_EQ(folder_.calc_dat(), "0\r\n");
  // The computation never starts when the box cannot be opened, yet the status file is brought
  // back to "0".
  EXPECT_EQ(computation_.runs, 0);
}

TEST_F(EntryFrameTest, TooLongTextIsRefusedBeforeAnythingIsWritten) {
  folder_.write_cal("x\r\n");
  // One character more than the 513 that the message names. The string is a local of the test
  // because the block holds just a pointer to it during the run.
  const std::string long_name(514, 'a');
  folder_.block().pName = long_name.c_str();
  folder_.block().nNameLen = 514;
  EXPECT_EQ(run(), 1);
  ASSERT_EQ(host_.errors.size(), 1u);
  EXPECT_THAT(host_.errors[0], HasSubstr("513"));
  EXPECT_FALSE(folder_.has("CALC.DAT"));
  EXPECT_EQ(computation_.allocations, 0);
}

TEST_F(EntryFrameTest, NegativeLengthsCountAsEmpty) {
  // An empty start folder is the current folder; here the name is empty.
  folder_.block().nNameLen = -5;
  // The length -5 is taken as 0, which leaves the bare extension as the file's name.
  folder_.write(folder_.dir() / ".CAL", "x\r\n");
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(folder_.calc_dat(), "0\r\n");
}

TEST_F(EntryFrameTest, BoundsOfZeroCountsAreKeptFromThePreviousCall) {
  folder_.write_cal("x\r\n");
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(computation_.allocated.islands, 60);
  // A count of 0 keeps the bound of the call before, here 60, while the new zone count takes
  // effect: 5 zones give a bound of 6. The system bound stays at 110 because its count is
  // unchanged.
  folder_.block().nMaxZoneIsland = 0;
  folder_.block().nZones = 5;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(computation_.allocated.islands, 60);
  EXPECT_EQ(computation_.allocated.zones, 6);
  EXPECT_EQ(computation_.allocated.system, 110);
}

TEST_F(EntryFrameTest, FirstCallWithZeroCountsGetsEmptyBounds) {
  folder_.write_cal("x\r\n");
  // The state is new here, so there is no earlier bound to fall back on and the 0 stands, in the
  // allocation as well as in the reader's limits.
  folder_.block().nMaxZoneIsland = 0;
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(computation_.allocated.islands, 0);
  EXPECT_EQ(state_.bounds.limits().island_bound, 0u);
}

TEST_F(EntryFrameTest, MemoryBeyondTheMachineIsRefusedWithTheMemoryMessage) {
  folder_.write_cal("x\r\n");
  // About 8 x (2 x 10^9)^2 = 3.2 x 10^19 bytes. The refusal has to come before the allocation and
  // before the status file.
  folder_.block().nBoundPoints = 2000000000;  // 8 NBs^2 bytes: far beyond any machine
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(host_.errors, std::vector<std::string>{"計算に必要な仮想ﾒﾓﾘｰが確保できません."});
  EXPECT_FALSE(folder_.has("CALC.DAT"));
  EXPECT_EQ(computation_.allocations, 0);
}

// The check takes the run's peak need, the progress box shows the estimate
// (8 x 110^2 bytes here: 94.5 KB).
struct MemoryCheckCase {
  const char* name;
  double available;
  double need;
  bool runs;
};

class EntryFrameMemoryCheck : public EntryFrameTest,
                              public ::testing::WithParamInterface<MemoryCheckCase> {};

TEST_P(EntryFrameMemoryCheck, PeakNeedAgainstTheAvailableMemory) {
  const MemoryCheckCase& c = GetParam();
  folder_.write_cal("x\r\n");
  // Replaces the query of the real machine, so the outcome depends on the case alone.
  state_.available_memory = [&c] { return c.available; };
  computation_.need = c.need;
  EXPECT_EQ(run(), c.runs ? 0 : 1);
  if (c.runs) {
    EXPECT_TRUE(host_.errors.empty());
    EXPECT_EQ(computation_.runs, 1);
    // The box shows the estimate whatever the need is: 96800 / 1024 is 94.5.
    EXPECT_DOUBLE_EQ(std::stod(host_.memory_kb), 94.5);
    EXPECT_EQ(folder_.calc_dat(), "0\r\n");
  } else {
    EXPECT_EQ(host_.errors, std::vector<std::string>{"計算に必要な仮想ﾒﾓﾘｰが確保できません."});
    EXPECT_EQ(computation_.allocations, 0);
    EXPECT_FALSE(folder_.has("CALC.DAT"));
    EXPECT_FALSE(std::filesystem::exists(folder_.file(".LST")));
  }
}

// A need equal to the available memory still runs and one byte more is refused. With 50000 bytes
// available the estimate of 96800 would not fit, but the need of 49999 decides; a need of 3e6 is
// refused although the estimate fits in 1e6. Available memory of 0 means unknown and switches the
// check off, even for 1e18.
INSTANTIATE_TEST_SUITE_P(
    NeedAndAvailable, EntryFrameMemoryCheck,
    ::testing::Values(MemoryCheckCase{"NeedJustUnderRuns", 1e6, 1e6 - 1, true},
                      MemoryCheckCase{"NeedEqualRuns", 1e6, 1e6, true},
                      MemoryCheckCase{"NeedJustOverIsRefused", 1e6, 1e6 + 1, false},
                      MemoryCheckCase{"EstimateOverButNeedUnderRuns", 50000, 49999, true},
                      MemoryCheckCase{"NeedOverAnEstimateThatFitsIsRefused", 1e6, 3e6, false},
                      MemoryCheckCase{"UnknownAvailableMemoryRuns", 0, 1e18, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AvailableMemory, IsKnownAndWithinTheMachine) {
  // 0 would count as unknown in the check above and let a run start unchecked, so the query has to
  // give a positive figure.
  EXPECT_GT(available_memory_bytes(), 0.0);
  EXPECT_LE(available_memory_bytes(), machine_memory_bytes());
}

TEST_F(EntryFrameTest, FailedAllocationGivesTheMemoryMessage) {
  folder_.write_cal("x\r\n");
  computation_.allocation_fails = true;
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(host_.errors, std::vector<std::string>{"計算に必要な仮想ﾒﾓﾘｰが確保できません."});
  // The allocation comes before the status file, so a failure there leaves no CALC.DAT behind.
  EXPECT_FALSE(folder_.has("CALC.DAT"));
}

TEST_F(EntryFrameTest, SecondComputationWhileOneRunsIsRefused) {
  folder_.write_cal("x\r\n");
  int inner = -1;
  computation_.body = [&](RunFiles&) {
    // Enters the frame again with the same state while the outer call is still inside its
    // computation. The start value -1 would show that this line was never reached.
    inner = run_entry(&folder_.block(), state_, computation_);
    return RunOutcome{};
  };
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(inner, 1);
  ASSERT_EQ(host_.errors.size(), 1u);
  EXPECT_THAT(host_.errors[0], HasSubstr("実行中"));
  EXPECT_EQ(computation_.runs, 1);
  // The inner refusal must not end the outer run, and the flag has to be cleared at the end, or
  // later calls with this state would be refused as well.
  EXPECT_FALSE(state_.running.load());
}

}  // namespace
}  // namespace solver

namespace solver {
namespace {

TEST_F(EntryFrameTest, StampsThatCannotBeWrittenFailTheRunAndLeaveNoResult) {
  folder_.write_cal("x\r\n");
  // A directory of that name lets the run get as far as its stamps and fail there. The finished
  // result is then removed, so a run that returns 1 leaves none.
  std::filesystem::create_directory(folder_.dir() / "TIME.TMP");  // a file cannot replace it
  EXPECT_EQ(run(), 1);
  EXPECT_FALSE(folder_.has("plan.YTM"));
  EXPECT_EQ(folder_.calc_dat(), "0\r\n");
  ASSERT_EQ(host_.errors.size(), 1u);
  EXPECT_EQ(host_.closes, std::vector<std::string>{"<none>"});
}

TEST_F(EntryFrameTest, StatusFileThatCannotBeWrittenStopsBeforeTheData) {
  folder_.write_cal("x\r\n");
  // The same means applied to the status file, which is written earlier: the run ends before the
  // listing is created and before the computation starts.
  std::filesystem::create_directory(folder_.dir() / "CALC.DAT");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(host_.errors.size(), 1u);
  EXPECT_EQ(computation_.runs, 0);
  EXPECT_FALSE(folder_.has("plan.LST"));
}

}  // namespace
}  // namespace solver

namespace solver {
namespace {

TEST_F(EntryFrameTest, ShiftJisNameNamesUtf8FilesAndGoesIntoCalcDatAsGiven) {
  // The block carries the name as Shift_JIS bytes, 4 for these two characters where UTF-8 has 6.
  // The files and the title use the UTF-8 form, CALC.DAT the bytes as they came.
  const std::string name = platform::utf8_to_cp932("港湾");
  folder_.block().pName = name.c_str();
  folder_.block().nNameLen = static_cast<int32_t>(name.size());
  folder_.write(folder_.dir() / "港湾.CAL", "x\r\n");
  computation_.body = [&](RunFiles&) {
    EXPECT_EQ(folder_.calc_dat(), "1\r\n" + name + "\r\n");
    return RunOutcome{};
  };
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(folder_.has("港湾.YTM"));
  EXPECT_EQ(host_.title, "規則波計算中 - 港湾");
}

TEST_F(EntryFrameTest, NameThatIsNotShiftJisIsRefused) {
  const std::string bad = "\x81";  // a lead byte without its trail byte
  folder_.block().pName = bad.c_str();
  folder_.block().nNameLen = 1;
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(host_.errors.size(), 1u);
  EXPECT_FALSE(folder_.has("CALC.DAT"));
}

}  // namespace
}  // namespace solver

namespace solver {
namespace {

TEST(DataSizes, TheDataFilesLengthBoundsTheArrays) {
  const std::string three_lines = "a\nb\nc";  // 3 records: 9 pairs at most
  // Bounds far above what three records can hold are cut down: 3 + 1 zones, 9 + 10 evaluation and
  // island points, and 2 x 9 + 10 for system and elements.
  ArrayBounds huge{19001, 19010, 19010, 19010, 19010};
  fit_bounds_to_data(huge, three_lines);
  EXPECT_EQ(huge.zones, 4);
  EXPECT_EQ(huge.system, 28);
  EXPECT_EQ(huge.elements, 28);
  EXPECT_EQ(huge.evaluation, 19);
  EXPECT_EQ(huge.islands, 19);
  // Bounds already below those figures stay as they are; the fit lowers a bound and does not raise
  // it.
  ArrayBounds small{2, 11, 12, 13, 14};
  fit_bounds_to_data(small, three_lines);
  EXPECT_EQ(small.zones, 2);
  EXPECT_EQ(small.system, 11);
  EXPECT_EQ(small.islands, 14);
}

}  // namespace
}  // namespace solver
