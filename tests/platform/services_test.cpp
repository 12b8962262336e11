#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <thread>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/commands.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/queued_poster.h"
#include "platform/instance_lock.h"
#include "platform/worker_thread.h"

namespace platform {
namespace {

TEST(CommandRouter, FirstTableThatBindsAnIdHandlesIt) {
  int view_hits = 0, app_hits = 0;
  CommandTable view, app;
  view.bind(32782, [&] { ++view_hits; }, [] { return CommandState{true, true}; });
  app.bind(32782, [&] { ++app_hits; });
  app.bind(57664, [&] { ++app_hits; });
  CommandRouter router;
  router.set_tables({&view, &app});

  EXPECT_TRUE(router.dispatch(32782));
  EXPECT_TRUE(router.dispatch(57664));
  EXPECT_FALSE(router.dispatch(99999));
  EXPECT_EQ(view_hits, 1);
  EXPECT_EQ(app_hits, 1);
  EXPECT_EQ(router.query(32782), (CommandState{true, true}));
  EXPECT_EQ(router.query(57664), (CommandState{true, false}));
  EXPECT_EQ(router.query(99999), (CommandState{false, false}));
}

TEST(MenuItems, CommandItemsWalkPopupsDepthFirst) {
  const std::vector<MenuItem> menu = {
      MenuItem::popup("A", {MenuItem::command(1, "one"), MenuItem::separator(),
                            MenuItem::popup("B", {MenuItem::command(2, "two")}),
                            MenuItem::recent_files(), MenuItem::command(3, "three")})};
  std::vector<int> ids;
  for (const MenuItem* item : command_items(menu)) ids.push_back(item->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
}

TEST(Profile, RecentFilesNewestFirstWithoutRepeatsWithinCapacity) {
  MemoryProfile profile;
  for (const char* path : {"a.kvx", "b.kvx", "c.kvx", "a.kvx", "d.kvx", "e.kvx"})
    profile.add_recent_file(path, 4);
  EXPECT_EQ(profile.recent_files(4), (std::vector<std::string>{"e.kvx", "d.kvx", "a.kvx", "c.kvx"}));
  EXPECT_EQ(profile.get_int("Settings", "VerCheckFlag", 0), 0);
  profile.set_int("Settings", "VerCheckFlag", 1);
  EXPECT_EQ(profile.get_int("Settings", "VerCheckFlag", 0), 1);
}

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(TEST_OUTPUT_DIR) / "instance_lock";
    std::filesystem::create_directories(folder_);
  }
  // A folder that no one can make, root included: its parent is a file.
  std::string impossible_folder() const {
    const std::filesystem::path file = folder_ / "a-file";
    std::ofstream(file) << "not a folder";
    return (file / "dir").string();
  }
  std::filesystem::path folder_;
};

TEST_F(InstanceLockTest, SecondHolderIsRefusedUntilTheFirstIsGone) {
  auto first = std::make_unique<InstanceLock>("Kestrow", folder_.string());
  ASSERT_TRUE(first->acquire());
  InstanceLock second("Kestrow", folder_.string());
  EXPECT_FALSE(second.acquire());
  first.reset();
  EXPECT_TRUE(second.acquire());
}

// Sets an environment variable for a test's life.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(InstanceLockTest, AMissingRuntimeFolderFallsBackToTheTemporaryFolder) {
  ScopedEnvironment runtime("XDG_RUNTIME_DIR", impossible_folder().c_str());
  // A name of this run's own, so that suites running side by side do not meet.
  const std::string name = "KestrowFallbackTest" + std::to_string(getpid());
  InstanceLock first(name);
  EXPECT_EQ(first.try_acquire(), InstanceLock::Outcome::Acquired);
  EXPECT_EQ(first.path().rfind("/tmp/" + name + "-", 0), 0u) << first.path();
  // Another instance finds it there.
  InstanceLock second(name);
  EXPECT_EQ(second.try_acquire(), InstanceLock::Outcome::Held);
  std::filesystem::remove(first.path());
}

TEST_F(InstanceLockTest, NoFolderForTheLockIsToldApartFromAnotherInstance) {
  InstanceLock lock("Kestrow", impossible_folder());
  EXPECT_EQ(lock.try_acquire(), InstanceLock::Outcome::Unavailable);
  EXPECT_FALSE(lock.held());
}

TEST_F(InstanceLockTest, LockOfAKilledProcessIsFree) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceLock lock("Killed", folder_.string());
    const char ok = lock.acquire() ? 'y' : 'n';
    (void)!write(ready[1], &ok, 1);
    pause();  // killed below, never releasing the lock itself
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  InstanceLock mine("Killed", folder_.string());
  EXPECT_FALSE(mine.acquire());
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(mine.acquire());
  close(ready[0]);
  close(ready[1]);
}

TEST(WorkerThread, ReportsEndAndResult) {
  std::atomic<bool> go{false};
  WorkerThread worker([&] {
    while (!go) std::this_thread::yield();
    return 7;
  });
  EXPECT_FALSE(worker.ended());
  go = true;
  worker.wait();
  EXPECT_TRUE(worker.ended());
  EXPECT_EQ(worker.result(), 7);
}

TEST(QueuedPoster, RunsPostedCallsInOrderWhenPumped) {
  QueuedPoster poster;
  std::vector<int> order;
  std::thread([&] {
    poster.post([&] { order.push_back(1); });
    poster.post([&] {
      order.push_back(2);
      poster.post([&] { order.push_back(3); });
    });
  }).join();
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(poster.pump(), 3);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace platform
