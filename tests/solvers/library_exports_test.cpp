/*
 * Checks that the two solver libraries can live side by side in one process. The first test reads
 * the dynamic symbol table of each library with nm and compares it with the exact set of allowed
 * names. The second loads both, gives each its own host and makes each run fail, so that an error
 * arriving at the wrong host would be noticed.
 */
#include <cstdio>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/solvers/common/frame_fixture.h"
#include "tests/solvers/common/loaded_library.h"
#include "tests/solvers/common/recording_host.h"

namespace solver::testing {
namespace {

// The dynamic symbols a library defines, by name.
std::set<std::string> defined_symbols(const std::string& path) {
  std::set<std::string> names;
  const std::string command = "nm -D --defined-only '" + path + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  // A failed start of the command gives an empty set, which cannot equal the expected names, so
  // the test fails rather than passes.
  if (!pipe) return names;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string l(line);
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
    const auto space = l.rfind(' ');
    // A line of nm ends with the symbol name, after the address and the type letter, so the text
    // behind the last space is kept.
    names.insert(space == std::string::npos ? l : l.substr(space + 1));
  }
  pclose(pipe);
  return names;
}

TEST(SolverLibraries, ExportOnlyTheirEntryProgressBoxAndHostRegistration) {
  // Both libraries export these three under the same names, which is why the next test checks that
  // they do not share state.
  const std::set<std::string> progress = {"DISPLAYPROGRESSBOX", "SETPROGRESS",
                                          "DESTROYPROGRESSBOX"};
  for (const auto& [file, entry, host] :
       {std::tuple{"libpellorn.so", "Pellorn", "PellornSetProgressHost"},
        std::tuple{"libsulvane.so", "Sulvane", "SulvaneSetProgressHost"}}) {
    std::set<std::string> expected = progress;
    expected.insert(entry);
    expected.insert(host);
    // Comparing whole sets reports a surplus export as well as a missing one.
    EXPECT_EQ(defined_symbols(std::string(SOLVER_LIBRARY_DIR) + "/" + file), expected) << file;
  }
}

TEST(SolverLibraries, BothInOneProcessKeepTheirOwnHostAndState) {
  LoadedLibrary pellorn("libpellorn.so");
  LoadedLibrary sulvane("libsulvane.so");
  ASSERT_TRUE(pellorn.loaded() && sulvane.loaded());
  RecordingHost regular_host, irregular_host;
  const SolverProgressHost regular_table = regular_host.table();
  const SolverProgressHost irregular_table = irregular_host.table();
  pellorn.symbol<LoadedLibrary::SetHost>("PellornSetProgressHost")(&regular_table);
  sulvane.symbol<LoadedLibrary::SetHost>("SulvaneSetProgressHost")(&irregular_table);

  RunFolder folder;  // holds no data file
  // Without a data file the entry returns 1 and reports one error. The libraries run in turn, and
  // both hosts are checked after each.
  EXPECT_EQ(sulvane.symbol<LoadedLibrary::Entry>("Sulvane")(&folder.block()), 1);
  EXPECT_EQ(irregular_host.errors.size(), 1u);
  EXPECT_TRUE(regular_host.errors.empty());
  EXPECT_EQ(pellorn.symbol<LoadedLibrary::Entry>("Pellorn")(&folder.block()), 1);
  EXPECT_EQ(regular_host.errors.size(), 1u);
  EXPECT_EQ(irregular_host.errors.size(), 1u);

  pellorn.symbol<LoadedLibrary::SetHost>("PellornSetProgressHost")(nullptr);
  sulvane.symbol<LoadedLibrary::SetHost>("SulvaneSetProgressHost")(nullptr);
}

}  // namespace
}  // namespace solver::testing
