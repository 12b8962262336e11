// The test tool runs a library on a data file from the fixtures.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/solvers/common/frame_fixture.h"

namespace solver::testing {
namespace {

// Quotes each path so that spaces survive the shell, and sends the tool's output to tool.out in
// the start folder, which must already exist.
int run_tool(const std::string& library, const std::filesystem::path& data,
             const std::filesystem::path& start) {
  const std::string command = "'" + std::string(SOLVER_RUN_TOOL) + "' '" +
                              std::string(SOLVER_LIBRARY_DIR) + "/" + library + "' '" +
                              data.string() + "' --batch --start '" + start.string() + "' > '" +
                              (start / "tool.out").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  // The value -1 stands for a run that did not exit normally and cannot be confused with an exit
  // code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SolverRunTool, RunsPellornOnAFixture) {
  RunFolder folder;
  for (const char* fixture : {"two_zones", "cylinder"}) {
    const auto data = folder.dir() / (std::string(fixture) + ".cal");
    // The tool takes the output folder from the data file's path, so working on a copy keeps
    // results out of the fixtures.
    std::filesystem::copy_file(std::filesystem::path(TEST_DATA_DIR) / "solver_libs" / data.filename(),
                               data);
    EXPECT_EQ(run_tool("libpellorn.so", data, folder.dir()), 0) << fixture;
    const std::string result = RunFolder::read(folder.dir() / (std::string(fixture) + ".YTM"));
    // Twelve characters are the ten-column count and its CRLF.
    EXPECT_EQ(result.substr(0, 12), fixture == std::string("cylinder") ? "        24\r\n"
                                                                       : "        33\r\n");
    EXPECT_EQ(folder.calc_dat(), "0\r\n");
  }
}

TEST(SolverRunTool, ExitsTwoWhenItCannotReadTheDataFile) {
  RunFolder folder;
  // The tool turns the read exception into 2, apart from the 0 and 1 the library tests expect from
  // the entry point.
  EXPECT_EQ(run_tool("libpellorn.so", folder.dir() / "absent.cal", folder.dir()), 2);
}

}  // namespace
}  // namespace solver::testing
