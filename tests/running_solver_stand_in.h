#pragma once

// A solver run in another process: a child that holds the start folder's
// computation lock, as the program that runs a solver does, while "CALC.DAT"
// says "1" and the data name. The lock file names the run as its holder
// writes it: the data name and, when given, the case's data on the line
// below. Ended (killed) on destruction or by end().

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/computation_lock.h"
#include "platform/files.h"
#include "platform/status_files.h"

class RunningSolverStandIn {
 public:
  RunningSolverStandIn(const std::filesystem::path& start_folder, const std::string& name,
                       const std::string& data = {}) {
    const std::string lock = platform::path_in_folder(start_folder, platform::kComputationLockFile).string();
    const std::string named = data.empty() ? name : name + "\n" + data;
    int ready[2];
    if (::pipe(ready) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      // Only system calls between fork and the end.
      const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0666);
      const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
      if (ok == 'y' && ::ftruncate(fd, 0) == 0) (void)!::write(fd, named.data(), named.size());
      (void)!::write(ready[1], &ok, 1);
      for (;;) ::pause();
    }
    char ok = 'n';
    if (child_ > 0 && ::read(ready[0], &ok, 1) != 1) ok = 'n';
    ::close(ready[0]);
    ::close(ready[1]);
    holding_ = ok == 'y';
    if (holding_) platform::write_calc_running(start_folder, name);
  }
  ~RunningSolverStandIn() { end(); }
  RunningSolverStandIn(const RunningSolverStandIn&) = delete;
  RunningSolverStandIn& operator=(const RunningSolverStandIn&) = delete;

  // True once the child holds the lock.
  bool holding() const { return holding_; }

  // Ends the run as a kill does: "CALC.DAT" keeps its "1".
  void end() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
    child_ = -1;
    holding_ = false;
  }

 private:
  pid_t child_ = -1;
  bool holding_ = false;
};
