#pragma once

#include <string>
#include <vector>

namespace platform {

// How a started program ended.
struct ProcessOutcome {
  bool started = false;  // false: the program could not be started
  int exit_code = -1;    // its exit code when it ended normally
};

// Starts other programs and hands files and addresses to the desktop.
class Processes {
 public:
  virtual ~Processes() = default;
  // Starts `program` (a path) in `folder` with `arguments` and waits until
  // it ends. Arguments are passed as they are, never through a shell.
  virtual ProcessOutcome run_and_wait(const std::string& program,
                                      const std::vector<std::string>& arguments,
                                      const std::string& folder) = 0;
  // Opens a local file or an http(s) address with the desktop's program
  // for it. False when nothing could open it.
  virtual bool open_with_desktop(const std::string& path_or_address) = 0;
};

}  // namespace platform
