// The single-instance lock: one holder at a time, free again when its
// holder ends or is killed, and told apart from a folder it cannot use.
#include "platform/instance_lock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace platform {
namespace {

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

}  // namespace
}  // namespace platform
