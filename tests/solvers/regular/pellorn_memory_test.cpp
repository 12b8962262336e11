// The memory of a Pellorn run: the system matrix is the only large array, so
// the run's peak resident size exceeds that of a tiny run by little more than
// one matrix. The blocked factorisation works in place and adds the BLAS
// library's work buffers of each of its threads (so its run is held to
// four). Each run is a process of its own (the solver_run tool), so the
// memory of other tests does not count.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/solvers/common/cal_text.h"
#include "tests/solvers/common/frame_fixture.h"

extern char** environ;

namespace solver::testing {
namespace {

struct ProcessEnd {
  int code = -1;
  long peak_kb = 0;
};

// The environment with the solver's form and threads set.
std::vector<std::string> solver_environment(const std::string& form) {
  std::vector<std::string> env{"KESTROW_SOLVER=" + form, "KESTROW_SOLVER_THREADS=4"};
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string_view(*e).rfind("KESTROW_SOLVER", 0) != 0) env.emplace_back(*e);
  return env;
}

// Runs libpellorn.so in the given form on a cylinder of n elements; the
// tool's exit code and its peak resident size.
ProcessEnd run_cylinder(std::size_t n, const std::string& form) {
  RunFolder folder(form + "_" + std::to_string(n));
  folder.write_cal(cylinder_cal(n), ".cal");
  std::string tool = SOLVER_RUN_TOOL, library = std::string(SOLVER_LIBRARY_DIR) + "/libpellorn.so";
  std::string data = folder.file(".cal").string(), batch = "--batch", start = "--start";
  std::string start_folder = folder.dir().string();
  char* argv[] = {tool.data(), library.data(), data.data(), batch.data(), start.data(),
                  start_folder.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> env_text = solver_environment(form);
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  ProcessEnd end;
  pid_t pid = 0;
  int status = 0;
  rusage usage{};
  if (posix_spawn(&pid, tool.c_str(), &quiet, nullptr, argv, env.data()) == 0 &&
      wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
    end.code = WEXITSTATUS(status);
    end.peak_kb = usage.ru_maxrss;
  }
  posix_spawn_file_actions_destroy(&quiet);
  return end;
}

struct MemoryCase {
  const char* form;
  double most_extra_matrices;
};

class PellornMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(PellornMemory, RunOfOrderTwoThousandNeedsLittleMoreThanItsMatrix) {
#if defined(__SANITIZE_ADDRESS__)
  // The address checker's shadow memory and quarantine dwarf the matrix.
  GTEST_SKIP() << "resident sizes mean nothing under the address checker";
#endif
  constexpr std::size_t kOrder = 2000;
  const MemoryCase& c = GetParam();
  const ProcessEnd tiny = run_cylinder(16, c.form);
  const ProcessEnd large = run_cylinder(kOrder, c.form);
  ASSERT_EQ(tiny.code, 0);
  ASSERT_EQ(large.code, 0);
  const double matrix_kb = 8.0 * kOrder * kOrder / 1024.0;
  const double extra_matrices = static_cast<double>(large.peak_kb - tiny.peak_kb) / matrix_kb;
  RecordProperty("extra_matrices", std::to_string(extra_matrices));
  EXPECT_LT(extra_matrices, c.most_extra_matrices)
      << "peak " << large.peak_kb << " kB against " << tiny.peak_kb << " kB for a tiny run, matrix "
      << matrix_kb << " kB";
}

INSTANTIATE_TEST_SUITE_P(Forms, PellornMemory,
                         ::testing::Values(MemoryCase{"reference", 1.2}, MemoryCase{"fast", 1.4}),
                         [](const auto& info) { return std::string(info.param.form); });

}  // namespace
}  // namespace solver::testing
