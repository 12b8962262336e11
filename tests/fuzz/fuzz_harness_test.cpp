// The harness cleans up after itself: a process that wrote its inputs into
// its work folder leaves nothing in the temporary folder.
#include "tests/fuzz/fuzz_harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(FuzzHarness, AProcessLeavesNoWorkFolderBehind) {
  const fs::path temporary = fs::path(TEST_OUTPUT_DIR) / "fuzz_harness" / "tmp";
  fs::remove_all(temporary);
  fs::create_directories(temporary);
  std::optional<std::string> old_tmpdir;
  if (const char* value = std::getenv("TMPDIR")) old_tmpdir = value;
  ::setenv("TMPDIR", temporary.c_str(), 1);
  // A process of its own, started afresh, whose work folder lies in `temporary`.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const bool written = fs::is_regular_file(fuzz::write_input("plan.ctd", "bytes"));
        std::exit(written && fuzz::work_folder().parent_path() == temporary ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  if (old_tmpdir) {
    ::setenv("TMPDIR", old_tmpdir->c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_TRUE(fs::is_empty(temporary));
}

}  // namespace
