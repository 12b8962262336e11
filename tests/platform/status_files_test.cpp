// The shared status files: "CALC.DAT" of the start folder and the result
// status file name.YNO of a case.
#include "platform/status_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using platform::CalcStatus;
using platform::ResultStatus;

// A fresh folder for one test under the test output folder.
class StatusFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Each test gets a folder of its own, named after it. The last folder name contains a dot, so
    // splitting the path must not take that dot for the start of the file's extension.
    folder_ = fs::path(TEST_OUTPUT_DIR) / "platform_services" / "status" / info->name() / "v1.2";
    // Files left by an earlier run would otherwise show up in the folder listing.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void write(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps CR and LF exactly as given on every platform.
    std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    // The dash tells a file that is absent or cannot be opened from an empty one, which reads as
    // "".
    if (!in) return "-";
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const auto& e : fs::directory_iterator(folder_)) result.push_back(e.path().filename());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(result.begin(), result.end());
    return result;
  }
  platform::DataPath plan() const { return platform::split_data_path((folder_ / "plan.kvx").string()); }
  fs::path folder_;
};

TEST_F(StatusFilesTest, ReadsIdleBusyAndUnreadableCalcFiles) {
  struct Row {
    const char* bytes;
    CalcStatus::Kind kind;
    const char* name;
  };
  // The number may have blanks before it, and lines may end in LF alone. The name ends at the
  // first blank, so "name with blanks" gives "name", and a busy file without a name is still busy.
  // Text that does not start with a number is unreadable, as is an empty file.
  for (const Row& row : {Row{"0\r\n", CalcStatus::Idle, ""},
                         Row{"  0", CalcStatus::Idle, ""},
                         Row{"1\r\nharbour\r\n", CalcStatus::Busy, "harbour"},
                         Row{"1\nname with blanks\n", CalcStatus::Busy, "name"},
                         Row{"1\r\n", CalcStatus::Busy, ""},
                         Row{"", CalcStatus::Unreadable, ""},
                         Row{"busy\r\n", CalcStatus::Unreadable, ""}}) {
    write("CALC.DAT", row.bytes);
    const CalcStatus status = platform::read_calc_status(folder_);
    EXPECT_EQ(status.kind, row.kind) << row.bytes;
    EXPECT_EQ(status.running_name, row.name) << row.bytes;
  }
}

TEST_F(StatusFilesTest, KeepsAtMost255BytesOfTheRunningName) {
  // The name is 300 bytes long; the reader cuts it at 255 and still reports it rather than
  // failing.
  write("CALC.DAT", "1\r\n" + std::string(300, 'n') + "\r\n");
  EXPECT_EQ(platform::read_calc_status(folder_).running_name, std::string(255, 'n'));
}

TEST_F(StatusFilesTest, MissingCalcFileAndAnyLetterCase) {
  EXPECT_EQ(platform::read_calc_status(folder_).kind, CalcStatus::Missing);
  write("calc.dat", "0\r\n");
  EXPECT_EQ(platform::read_calc_status(folder_).kind, CalcStatus::Idle);
}

TEST_F(StatusFilesTest, CalcWritersReplaceTheFileOfAnyLetterCase) {
  write("calc.dat", "0\r\n");
  // The name is passed as CP932 bytes, which must reach the file unchanged.
  platform::write_calc_running(folder_, "\x8a\xbf\x8e\x9a");
  EXPECT_EQ(read("calc.dat"), "1\r\n\x8a\xbf\x8e\x9a\r\n");
  platform::write_calc_idle(folder_);
  EXPECT_EQ(read("calc.dat"), "0\r\n");
  // Writing reused the lower-case file; a second "CALC.DAT" beside it would appear here.
  EXPECT_EQ(names(), std::vector<std::string>{"calc.dat"});
  // A missing folder raises an error here, whereas the result status writers return false.
  EXPECT_THROW(platform::write_calc_idle(folder_ / "missing"), platform::FileError);
}

TEST_F(StatusFilesTest, ResultStatusLooksAtTheFirstCharacterOnly) {
  struct Row {
    const char* bytes;
    ResultStatus status;
  };
  // Only a first character R, in either case, means imported. Anything else in an existing file
  // means pending: an empty file, an unknown letter, or a line break before "RT".
  for (const Row& row : {Row{"YT\r\n", ResultStatus::Pending}, Row{"RT\r\n", ResultStatus::Imported},
                         Row{"rt", ResultStatus::Imported}, Row{"", ResultStatus::Pending},
                         Row{"\r\nRT\r\n", ResultStatus::Pending}, Row{"x", ResultStatus::Pending}}) {
    write("plan.yno", row.bytes);
    EXPECT_EQ(platform::read_result_status(plan()), row.status) << row.bytes;
  }
  fs::remove(folder_ / "plan.yno");
  // Without a file there is no status at all, which differs from the pending status of an empty
  // file.
  EXPECT_EQ(platform::read_result_status(plan()), ResultStatus::None);
}

TEST_F(StatusFilesTest, ResultStatusWritersUseTheExistingNameAndCrLf) {
  EXPECT_TRUE(platform::write_results_pending(plan()));
  EXPECT_EQ(read("plan.YNO"), "YT\r\n");
  // Changes the letter case on disk, so that the next write has to find the file by a name other
  // than the one it would create.
  fs::rename(folder_ / "plan.YNO", folder_ / "Plan.yno");
  EXPECT_TRUE(platform::write_results_imported(plan()));
  EXPECT_EQ(names(), std::vector<std::string>{"Plan.yno"});
  EXPECT_EQ(read("Plan.yno"), "RT\r\n");
  EXPECT_EQ(platform::read_result_status(plan()), ResultStatus::Imported);
}

TEST_F(StatusFilesTest, ResultStatusThatCannotBeWrittenIsReported) {
  // A folder takes the name, so no file can be opened for writing there; it must also survive both
  // attempts.
  fs::create_directory(folder_ / "plan.yno");
  EXPECT_FALSE(platform::write_results_pending(plan()));
  EXPECT_FALSE(platform::write_results_imported(plan()));
  EXPECT_EQ(names(), std::vector<std::string>{"plan.yno"});
  EXPECT_FALSE(platform::write_results_pending(platform::split_data_path((folder_ / "none" / "a.kvx").string())));
}

TEST_F(StatusFilesTest, RemovesOnlyTheStatusFileOfTheCase) {
  // Only "plan.YNO" matches the case "plan". A longer extension, another name, or a name that
  // merely begins with "plan" has to stay.
  for (const char* name : {"plan.YNO", "plan.kvx", "plan.yno.bak", "other.yno", "plan2.yno"}) write(name, "YT");
  platform::remove_result_status(plan());
  EXPECT_EQ(names(), (std::vector<std::string>{"other.yno", "plan.kvx", "plan.yno.bak", "plan2.yno"}));
  platform::remove_result_status(plan());  // a missing file is no error
  // A missing folder is no error either.
  platform::remove_result_status(platform::split_data_path((folder_ / "missing" / "plan.kvx").string()));
}

TEST_F(StatusFilesTest, RemovingTheStatusFileLeavesAFolderOfThatName) {
  fs::create_directory(folder_ / "plan.yno");
  // Both names match the case when letter case is ignored, so the removal has to pass over the
  // folder and still delete the file.
  write("PLAN.YNO", "YT");
  platform::remove_result_status(plan());
  EXPECT_EQ(names(), std::vector<std::string>{"plan.yno"});
}

}  // namespace
