/*
 * Records what a test's code asks to start or open, then replies from values set beforehand; no
 * program runs.
 */
#include "platform/headless/fake_processes.h"

namespace platform {

ProcessOutcome FakeProcesses::run_and_wait(const std::string& program,
                                           const std::vector<std::string>& arguments,
                                           const std::string& folder) {
  runs_.push_back({program, arguments, folder});
  // The run is already recorded here, so an unscripted start still shows in runs().
  if (outcomes_.empty()) return {};
  const ProcessOutcome outcome = outcomes_.front();
  outcomes_.pop_front();
  return outcome;
}

bool FakeProcesses::open_with_desktop(const std::string& path_or_address) {
  opened_.push_back(path_or_address);
  return open_result_;
}

}  // namespace platform
