// The cadrune program from the command line with the real solver libraries
// beside it, on prepared cases.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "batch_fixture.h"
#include "platform/instance_lock.h"

namespace {

namespace fs = std::filesystem;

// Runs the program in `folder` and returns its exit code (-1 when it did
// not end normally). The program's single-instance lock is kept in that
// folder, so tests running side by side do not see each other.
int run_program(const std::string& program, const std::vector<std::string>& arguments,
                const std::string& folder, const std::string& error_file = {}) {
  // argv and envp hold bare pointers into strings owned elsewhere, so program, arguments and
  // environment have to stay unchanged until execve. Both arrays need the closing null pointer.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  // The inherited XDG_RUNTIME_DIR is left out, so the one added below is the only entry of that
  // name.
  for (char** entry = environ; *entry; ++entry)
    if (std::string(*entry).rfind("XDG_RUNTIME_DIR=", 0) != 0) environment.emplace_back(*entry);
  environment.push_back("XDG_RUNTIME_DIR=" + folder);
  // Pointers are taken only after the last string is in: another push_back could move the strings
  // and leave the pointers dangling.
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // The messages of the command line go to standard error.
    if (!error_file.empty()) {
      // If the file cannot be opened, the child keeps the standard error it inherited.
      const int errors = open(error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (errors >= 0) dup2(errors, 2);
    }
    if (chdir(folder.c_str()) == 0) execve(program.c_str(), argv.data(), envp.data());
    // Reached only when chdir or execve failed. _exit skips the exit handlers and the buffered
    // output copied from the test process, and 127 differs from every code expected here.
    _exit(127);
  }
  int status = 0;
  // A child ended by a signal has no exit code, so WIFEXITED has to hold before WEXITSTATUS is
  // read.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The tests work on copies, so the result files land beside them in the batch folder and not among
// the test data.
void copy_case(const BatchFolder& folder, const std::string& name) {
  for (const char* extension : {".cal", ".ctd"})
    fs::copy_file(std::string(TEST_DATA_DIR) + "/batch/" + name + extension,
                  folder.data + name + extension, fs::copy_options::overwrite_existing);
}

// The result file holds its count line and one line per evaluation point.
void expect_complete_result(const BatchFolder& folder, const std::string& name, int points) {
  std::istringstream lines(read_text(folder.data + name + ".YTM"));
  std::string line;
  ASSERT_TRUE(std::getline(lines, line)) << name;
  EXPECT_EQ(std::stoi(line), points) << name;
  int count = 0;
  // getline strips only the line feed, so a blank line ending in CR LF still has length 1 and is
  // not counted.
  while (std::getline(lines, line))
    if (line.size() > 1) ++count;
  EXPECT_EQ(count, points) << name;
}

TEST(CadruneProgram, RunsARegularCaseWithThePellornLibrary) {
  const BatchFolder folder;
  copy_case(folder, "regular");
  EXPECT_EQ(run_program(CADRUNE_PROGRAM, {folder.data + "regular.ctd"}, folder.sys), 0);
  expect_complete_result(folder, "regular", 4);
  EXPECT_EQ(read_text(folder.data + "regular.YNO"), "YT\r\n");
  // After the run CALC.DAT holds a plain 0, with no case name following it.
  EXPECT_EQ(read_text(folder.sys + "/CALC.DAT"), "0\r\n");
}

#ifdef CADRUNE_IRREGULAR_SOLVER
// One program run computes both cases, so a single exit code of 0 covers the two.
TEST(CadruneProgram, RunsARegularAndAnIrregularCase) {
  const BatchFolder folder;
  copy_case(folder, "regular");
  copy_case(folder, "irregular");
  EXPECT_EQ(run_program(CADRUNE_PROGRAM, {folder.data + "regular.ctd", folder.data + "irregular.ctd"},
                        folder.sys),
            0);
  expect_complete_result(folder, "regular", 4);
  expect_complete_result(folder, "irregular", 4);
}
#endif

TEST(CadruneProgram, ACaseFileThatCannotBeOpenedIsNamedAndExitsOneAfterTheOthersRan) {
  const BatchFolder folder;
  copy_case(folder, "regular");
  const std::string missing = folder.data + "MISSING.ctd";
  const std::string errors = folder.sys + "/errors.txt";
  EXPECT_EQ(run_program(CADRUNE_PROGRAM, {folder.data + "regular.ctd", missing}, folder.sys, errors), 1);
  expect_complete_result(folder, "regular", 4);
  // The message is looked up by the full path, which shows that the user is told which argument
  // failed.
  EXPECT_NE(read_text(errors).find(missing), std::string::npos) << read_text(errors);
}

TEST(CadruneProgram, NoUsableCaseFileExitsThree) {
  const BatchFolder folder;
  EXPECT_EQ(run_program(CADRUNE_PROGRAM, {folder.data + "none.ctd"}, folder.sys), 3);
}

TEST(CadruneProgram, ASecondInstanceIsRefused) {
  const BatchFolder folder;
  copy_case(folder, "regular");
  // The test process itself holds the lock, in the same folder that run_program passes on as
  // XDG_RUNTIME_DIR. The object has to live until the program has returned, or the lock might be
  // free again.
  platform::InstanceLock running("Cadrune", folder.sys);
  ASSERT_TRUE(running.acquire());
  EXPECT_EQ(run_program(CADRUNE_PROGRAM, {folder.data + "regular.ctd"}, folder.sys), 2);
  // The refusal comes before any computing, so the case has no result file.
  EXPECT_EQ(read_text(folder.data + "regular.YTM"), "-");
}

}  // namespace
