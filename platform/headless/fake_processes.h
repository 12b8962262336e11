#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/processes.h"

namespace platform {

// Processes for tests: records every start and every desktop open, and
// answers starts from a queue of scripted outcomes (a program not
// scripted counts as not started).
class FakeProcesses final : public Processes {
 public:
  struct Run {
    std::string program;
    std::vector<std::string> arguments;
    std::string folder;
  };

  void script(ProcessOutcome outcome) { outcomes_.push_back(outcome); }
  void set_open_result(bool result) { open_result_ = result; }
  const std::vector<Run>& runs() const { return runs_; }
  const std::vector<std::string>& opened() const { return opened_; }

  ProcessOutcome run_and_wait(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder) override;
  bool open_with_desktop(const std::string& path_or_address) override;

 private:
  std::deque<ProcessOutcome> outcomes_;
  std::vector<Run> runs_;
  std::vector<std::string> opened_;
  bool open_result_ = true;
};

}  // namespace platform
