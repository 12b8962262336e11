// A run of the solver libraries stopped by its caller: the libraries' own
// cancel protocol, without the question and without a message. The stand-in
// libraries of the batch tests ask their host for a Cancel until one comes.
#include "solvers/client/solver_libraries.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "solvers/client/owned_cal_data.h"

namespace {

namespace fs = std::filesystem;

// A progress host that records its calls; its Cancel is pressed on request.
struct RecordingHost {
  SolverProgressHost table{};
  std::mutex mutex;
  std::vector<std::string> calls;
  std::atomic<bool> opened{false}, press_cancel{false};

  RecordingHost() {
    // The functions below are lambdas without captures, as a plain function pointer needs, so the
    // host itself travels in `user` and of() gets it back. The pointer stays right because the
    // mutex and the atomics make the host impossible to copy or move.
    table.user = this;
    table.open = [](void* user, const char* title, const char*, const char*, const char*, int32_t, int32_t) {
      of(user).record(std::string("open ") + title);
      of(user).opened = true;
      return int32_t{1};
    };
    // exchange hands out a press once: the first call after it returns 1 and the next one 0, so
    // one press leads to one question.
    table.set_bar = [](void* user, int32_t, int32_t) -> int32_t { return of(user).press_cancel.exchange(false); };
    table.confirm_cancel = [](void* user, const char* question, const char*) {
      of(user).record(std::string("ask ") + question);
      return int32_t{1};
    };
    table.close = [](void* user, const char* message, const char*) {
      // A null message is recorded as "(silently)", which lets a test tell a close without a
      // message from one with a text.
      of(user).record(std::string("close ") + (message ? message : "(silently)"));
    };
    table.show_error = [](void* user, const char* message, const char*) {
      of(user).record(std::string("error ") + message);
    };
  }
  static RecordingHost& of(void* user) { return *static_cast<RecordingHost*>(user); }
  void record(std::string call) {
    std::lock_guard<std::mutex> lock(mutex);
    calls.push_back(std::move(call));
  }
  // Returns a copy made under the lock, so the caller can compare it while a run on another thread
  // may still add calls.
  std::vector<std::string> recorded() {
    std::lock_guard<std::mutex> lock(mutex);
    return calls;
  }
};

// A case whose stand-in run asks its host for a Cancel until one comes.
struct AskingCase {
  fs::path folder;
  std::unique_ptr<OwnedCalData> block;
  explicit AskingCase(const std::string& name) : folder(fs::path(TEST_OUTPUT_DIR) / "solver_libraries" / name) {
    // Files of an earlier test run are removed first, so the folder holds just the plan.CAL
    // written below.
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "plan.CAL", std::ios::binary) << "mode=ask\r\n";
    block = std::make_unique<OwnedCalData>(platform::DataPath{folder.string() + "/", "plan"}, folder.string(),
                                           CalDataCounts{1, 10, 10, 5, 0}, 0);
  }
};

TEST(SolverClientLibraries, AStoppedRunTakesTheCancelExitWithoutTheQuestion) {
  AskingCase c("stopped");
  RecordingHost host;
  SolverLibraries libraries(FAKE_SOLVER_DIR, &host.table);
  std::atomic<bool> stop{false};
  int result = -1;
  std::thread run([&] { result = libraries.run_stoppable(false, c.block->block(), stop); });
  // Waits until the box has opened, for 1000 steps of 2 ms or about 2 s at the least. The stop is
  // set even when no box came, so that the join below does not hang on a run that waits for it.
  for (int i = 0; i < 1000 && !host.opened; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  stop = true;
  run.join();
  // The run thread writes `result` without a lock; reading it is in order here because join() has
  // returned.
  EXPECT_EQ(result, 1);
  EXPECT_EQ(host.recorded(), (std::vector<std::string>{"open plan", "close (silently)"}));
}

TEST(SolverClientLibraries, AnUnstoppedRunAsksItsHostAsBefore) {
  AskingCase c("asked");
  RecordingHost host;
  SolverLibraries libraries(FAKE_SOLVER_DIR, &host.table);
  // Pressed before the run starts: the flag waits for the first set_bar call, which takes it and
  // brings up the question.
  host.press_cancel = true;
  const std::atomic<bool> stop{false};
  EXPECT_EQ(libraries.run_stoppable(false, c.block->block(), stop), 1);
  EXPECT_EQ(host.recorded(), (std::vector<std::string>{"open plan", "ask 処理を中断しますか？", "close (silently)"}));
}

TEST(SolverClientLibraries, ARunStoppedBeforeItsBoxShowsNone) {
  AskingCase c("stopped_before");
  RecordingHost host;
  SolverLibraries libraries(FAKE_SOLVER_DIR, &host.table);
  // The stop is already set when the run begins. The result is 1 as for a later stop, but neither
  // an open nor a close reaches the host.
  const std::atomic<bool> stop{true};
  EXPECT_EQ(libraries.run_stoppable(false, c.block->block(), stop), 1);
  EXPECT_TRUE(host.recorded().empty());
}

}  // namespace
