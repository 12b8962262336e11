// The start folder of the build ("build/bin"), where the programs start and
// where saving, reading a DXF and Cadrune's 開く open first: it holds what
// the programs need and what they write there as they run, and besides, in
// a build of the tests, the test and benchmark programs (CMake lists their
// files); no folder and no other file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kStartFolder = fs::path(START_FOLDER);

// What the programs need in their start folder: the programs, the sibling
// programs they start, the solver libraries, the start-up files and the
// manuals the help commands open.
const char* const kProgramFiles[] = {
    "kestrow",       "cadrune",       "ombry",
    "ostrel",        "tovrane",       "selmwick",
    "libpellorn.so", "libsulvane.so", "libsolver_blas_guard.so",
    "SYSVER.DAT",    "CALC.DAT",      "kestrow.pdf",
    "商品概説.pdf",
};

// What the programs write there as they run: the drawing defaults, the
// computation's lock and time stamps, the plot file and the converters'
// hand-off files.
const char* const kRunFiles[] = {"ZUMENINI.DAT", "CALC.LCK", "TIME.TMP", "pdata.plt", "dxf_conv.tmp", "zarn_conv.tmp"};

// A file's temporary while it is written: "<name>.~<pid>-<n>-<m>.tmp".
bool is_temporary_of(const std::string& entry, const std::string& name) {
  const std::string prefix = name + ".~";
  return entry.size() > prefix.size() + 4 && entry.compare(0, prefix.size(), prefix) == 0 &&
         entry.compare(entry.size() - 4, 4, ".tmp") == 0;
}

bool is_programs_file(const std::string& entry) {
  auto named = [&](const char* name) { return entry == name || is_temporary_of(entry, name); };
  return std::any_of(std::begin(kProgramFiles), std::end(kProgramFiles), named) ||
         std::any_of(std::begin(kRunFiles), std::end(kRunFiles), named);
}

// The files of the build's test and benchmark programs.
std::set<fs::path> suite_programs() {
  std::set<fs::path> files;
  std::ifstream in(SUITE_PROGRAMS);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) files.insert(fs::path(line).lexically_normal());
  return files;
}

TEST(StartFolder, HoldsEveryFileTheProgramsNeed) {
  for (const char* name : kProgramFiles) EXPECT_TRUE(fs::is_regular_file(kStartFolder / fs::path(name))) << name;
}

TEST(StartFolder, HoldsNoFolderAndNoFileTheProgramsDoNotNeed) {
  const std::set<fs::path> suite = suite_programs();
  ASSERT_FALSE(suite.empty()) << SUITE_PROGRAMS;
  ASSERT_TRUE(suite.count((kStartFolder / "start_folder_test").lexically_normal())) << "the test itself";
  for (const fs::directory_entry& entry : fs::directory_iterator(kStartFolder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory()) {
      ADD_FAILURE() << "a folder: " << name;
    } else if (!is_programs_file(name) && !suite.count(entry.path().lexically_normal())) {
      ADD_FAILURE() << "no file of the programs: " << name;
    }
  }
}

}  // namespace
