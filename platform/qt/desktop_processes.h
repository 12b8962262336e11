#pragma once

#include "platform/processes.h"

namespace platform {

// Programs on QProcess (waited for on the calling thread), files and
// addresses through QDesktopServices.
class DesktopProcesses final : public Processes {
 public:
  ProcessOutcome run_and_wait(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder) override;
  bool open_with_desktop(const std::string& path_or_address) override;
};

}  // namespace platform
