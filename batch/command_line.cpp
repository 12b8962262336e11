#include "batch/command_line.h"

#include "batch/batch_runner.h"
#include "platform/text.h"

namespace {

std::string shown_title(const std::string& cp932) {
  try {
    return platform::cp932_to_utf8(cp932);
  } catch (const platform::TextConversionError&) {
    return "?";
  }
}

// Prints every state change of a row as one line.
class StatePrinter final : public RunnerListener {
 public:
  StatePrinter(const BatchRunner& runner, std::ostream& out) : runner_(runner), out_(out) {}

  void row_added(int row) override { print(row); }
  void row_state_changed(int row) override { print(row); }

 private:
  void print(int row) {
    const CaseEntry& entry = runner_.cases().at(row);
    out_ << (row + 1) << '\t' << entry.name << '\t' << shown_title(entry.title) << '\t'
         << case_state_text(entry.shown) << std::endl;
  }

  const BatchRunner& runner_;
  std::ostream& out_;
};

int exit_code_of(const CaseTable& cases) {
  for (int i = 0; i < cases.count(); ++i) {
    const CaseState shown = cases.at(i).shown;
    if (shown != CaseState::Done) return kExitInterrupted;
  }
  return kExitAllDone;
}

}  // namespace

int run_command_line(const std::vector<std::string>& case_paths, SolverPort& solvers,
                     platform::Prompt& prompt, std::ostream& out, const std::string& start_folder) {
  BatchRunner runner(prompt, start_folder);
  StatePrinter printer(runner, out);
  runner.set_listener(&printer);
  const int opened = runner.open_cases(case_paths);
  if (opened == 0) return kExitNoCases;
  if (runner.start() != StartResult::Started) return kExitCalcRefused;
  run_batch(runner, solvers);
  // A case file that could not be opened is a failed case: the others ran,
  // but the batch did not do all it was asked.
  if (opened < static_cast<int>(case_paths.size())) return kExitInterrupted;
  return exit_code_of(runner.cases());
}
