// Whole library runs of a harbour plan, sequential reference against the
// multi-core form, through the solver_run tool with KESTROW_SOLVER set:
// Pellorn (one regular wave) and Sulvane (5 frequencies, 9 directions).
// Counters: seconds of each form, the speed-up and the largest difference
// of Kd over all points of the two result files.
//   solver_run_bench --benchmark_filter=Sulvane

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/solvers/common/cal_text.h"

extern char** environ;

namespace solver {
namespace {

using testing::CalText;
using testing::Points;

constexpr double kElement = 2.1;  // element length (m): about L/35 at T = 8 s, h = 12 m

// The nodes of a straight piece from a to b (b left out), at most kElement apart.
void add_piece(Points& p, std::pair<double, double> a, std::pair<double, double> b) {
  const double length = std::hypot(b.first - a.first, b.second - a.second);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / kElement)));
  for (int s = 0; s < steps; ++s) {
    const double t = static_cast<double>(s) / steps;
    p.emplace_back(a.first + t * (b.first - a.first), a.second + t * (b.second - a.second));
  }
}

// A closed ring through the corners, anticlockwise.
Points ring(const std::vector<std::pair<double, double>>& corners) {
  Points p;
  for (std::size_t i = 0; i < corners.size(); ++i)
    add_piece(p, corners[i], corners[(i + 1) % corners.size()]);
  return p;
}

bool inside_island(double x, double y) { return std::hypot(x, y - 700.0) < 35.0; }

// One zone of 12 m: a coast along y = 0 (sea towards +y), two L-shaped
// breakwaters 10 m wide closing a basin of 600 x 400 m with an entrance of
// 160 m, and an island of radius 30 m offshore. Points every 10 m in the
// basin and every 40 x 50 m outside.
std::string harbour_plan() {
  Points coast;
  add_piece(coast, {800.0, 0.0}, {-800.0, 0.0});
  coast.emplace_back(-800.0, 0.0);
  const Points west = ring({{-300, 5}, {-300, 390}, {-80, 390}, {-80, 400}, {-310, 400}, {-310, 5}});
  const Points east = ring({{300, 5}, {310, 5}, {310, 400}, {80, 400}, {80, 390}, {300, 390}});
  Points island;
  for (int i = 0; i < 90; ++i) {
    const double t = 2.0 * 3.14159265358979 * i / 90.0;
    island.emplace_back(30.0 * std::cos(t), 700.0 + 30.0 * std::sin(t));
  }
  Points points;
  for (double y = 10; y <= 380; y += 10)
    for (double x = -290; x <= 290; x += 10) points.emplace_back(x, y);
  for (double y = 450; y <= 900; y += 50)
    for (double x = -600; x <= 600; x += 40)
      if (!inside_island(x, y)) points.emplace_back(x, y);

  CalText cal;
  cal.header(9.8, 1).zone(12.0, 3, 1, 0);
  const auto count = [](const Points& p) { return static_cast<int>(p.size()); };
  cal.nodes(west).reflection({{1, count(west), 0.9}});
  cal.nodes(east).reflection({{1, count(east), 0.9}});
  cal.nodes(island).reflection({{1, count(island), 1.0}});
  cal.nodes(coast).reflection({{1, count(coast), 0.3}});
  cal.evaluation(points, 10.0);
  return cal.text();
}

std::string regular_wave() { return CalText().regular(1.0, 8.0, -90.0).text(); }

std::string spectrum() {
  return CalText()
      .line(real_field(2.0, 10, 2) + real_field(8.0, 10, 2) +
            int_field(5, 5))
      .line(real_field(10.0, 10, 2) + real_field(-90.0, 10, 2) +
            real_field(45.0, 10, 2) + real_field(45.0, 10, 2) +
            int_field(9, 5))
      .text();
}

struct Run {
  double seconds = 0.0;
  int code = -1;
  std::vector<double> kd;
};

std::vector<double> kd_of(const std::filesystem::path& result) {
  std::ifstream in(result);
  long count = 0;
  in >> count;
  std::vector<double> kd;
  double number, x, y, k, height, last;
  while (in >> number >> x >> y >> k >> height >> last) kd.push_back(k);
  return kd;
}

// Runs `library` on `cal` in a folder of its own with KESTROW_SOLVER=form.
Run run_library(const char* library, const std::string& cal, const std::string& form) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kestrow_run_bench_" + form);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "harbour.cal", std::ios::binary) << cal;

  std::vector<std::string> env_text{"KESTROW_SOLVER=" + form};
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string_view(*e).rfind("KESTROW_SOLVER=", 0) != 0) env_text.emplace_back(*e);
  std::vector<char*> env;
  for (std::string& s : env_text) env.push_back(s.data());
  env.push_back(nullptr);
  const std::string tool = SOLVER_RUN_TOOL;
  const std::string lib = std::string(SOLVER_LIBRARY_DIR) + "/" + library;
  const std::string data = (folder / "harbour.cal").string();
  const std::string batch = "--batch", start_option = "--start", start_folder = folder.string();
  // The run's CALC.DAT and TIME.TMP go to its own folder too.
  char* argv[] = {const_cast<char*>(tool.c_str()),  const_cast<char*>(lib.c_str()),
                  const_cast<char*>(data.c_str()),  const_cast<char*>(batch.c_str()),
                  const_cast<char*>(start_option.c_str()), const_cast<char*>(start_folder.c_str()),
                  nullptr};

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  Run run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, tool.c_str(), &quiet, nullptr, argv, env.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&quiet);
  run.kd = kd_of(folder / "harbour.YTM");
  std::filesystem::remove_all(folder);
  return run;
}

void compare_runs(benchmark::State& state, const char* library, const std::string& cal) {
  Run reference, fast;
  for (auto _ : state) {
    reference = run_library(library, cal, "reference");
    fast = run_library(library, cal, "fast");
    state.SetIterationTime(fast.seconds);
  }
  if (reference.code != 0 || fast.code != 0 || reference.kd.empty() ||
      reference.kd.size() != fast.kd.size()) {
    state.SkipWithError("a run failed or the result files differ in length");
    return;
  }
  double worst = 0.0;
  for (std::size_t p = 0; p < fast.kd.size(); ++p)
    worst = std::max(worst, std::fabs(fast.kd[p] - reference.kd[p]));
  state.counters["points"] = static_cast<double>(fast.kd.size());
  state.counters["reference_s"] = reference.seconds;
  state.counters["fast_s"] = fast.seconds;
  state.counters["speedup"] = reference.seconds / fast.seconds;
  state.counters["max_kd_diff"] = worst;
}

void BM_Pellorn(benchmark::State& state) {
  compare_runs(state, "libpellorn.so", harbour_plan() + regular_wave());
}

void BM_Sulvane(benchmark::State& state) {
  compare_runs(state, "libsulvane.so", harbour_plan() + spectrum());
}

BENCHMARK(BM_Pellorn)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Sulvane)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace solver
