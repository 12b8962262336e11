#pragma once

// Dialogs for tests, answered by their type: the answer of a type sets
// the fields as a user would and says whether OK closed the dialog.
//
//   platform::ScriptedDialogs dialogs;
//   dialogs.answer<CHansya>([](CHansya& d) { return platform::DialogDriver(d).ok(); });
//   run_the_command(&dialogs);
//   EXPECT_EQ(dialogs.shown(), ...);
//
// A dialog of a type without an answer is cancelled and kept in
// unanswered().

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog_model.h"
#include "platform/dialog_runner.h"

namespace platform {

class ScriptedDialogs final : public DialogRunner {
 public:
  // Every dialog of type `Dialog` (or derived from it) is answered by
  // `answer`; a later answer of the same type takes over.
  template <class Dialog>
  void answer(std::function<bool(Dialog&)> answer) {
    answers_.insert(answers_.begin(), [answer = std::move(answer)](DialogModel& model) -> std::optional<bool> {
      auto* dialog = dynamic_cast<Dialog*>(&model);
      if (!dialog) return std::nullopt;
      return answer ? answer(*dialog) : false;
    });
  }

  bool run(DialogModel& dialog) override;

  // The captions of the dialogs run, in order.
  const std::vector<std::string>& shown() const noexcept { return shown_; }
  // The captions of the dialogs that had no answer.
  const std::vector<std::string>& unanswered() const noexcept { return unanswered_; }

 private:
  std::vector<std::function<std::optional<bool>(DialogModel&)>> answers_;
  std::vector<std::string> shown_;
  std::vector<std::string> unanswered_;
};

}  // namespace platform
