#pragma once

// Dialogs for tests, answered by their type: the answer of a type sets
// the fields as a user would and says whether OK closed the dialog.
//
//   platform::ScriptedDialogs dialogs;
//   dialogs.answer<CHansya>([](CHansya& d) { return platform::DialogDriver(d).ok(); });
//   dialogs.expect_cancel<Suisin>();
//   run_the_command(dialogs);
//   EXPECT_EQ(dialogs.shown(), ...);
//
// A dialog of a type without an answer is cancelled and kept in
// unanswered(). Unless the test said it expects that cancel (for the
// type or a base of it), the dialog is a failure: it goes to the failure
// handler, which by default writes it out and aborts the program, so that
// no test passes past a dialog nobody thought of. A test framework can be
// told instead through set_failure_handler, e.g.
// [](const std::string& m) { ADD_FAILURE() << m; }.

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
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

  // A dialog of type `Dialog` (or derived from it) that has no answer is
  // cancelled, as the test expects, and is no failure.
  template <class Dialog>
  void expect_cancel() {
    expected_cancels_.push_back([](const DialogModel& model) {
      if constexpr (std::is_base_of_v<Dialog, DialogModel>)
        return true;  // every dialog
      else
        return dynamic_cast<const Dialog*>(&model) != nullptr;
    });
  }

  bool run(DialogModel& dialog) override;

  void set_failure_handler(std::function<void(const std::string&)> handler) { on_failure_ = std::move(handler); }

  // The captions of the dialogs run, in order.
  const std::vector<std::string>& shown() const noexcept { return shown_; }
  // The captions of the dialogs that had no answer.
  const std::vector<std::string>& unanswered() const noexcept { return unanswered_; }

 private:
  bool cancel_is_expected(const DialogModel& dialog) const;

  std::vector<std::function<std::optional<bool>(DialogModel&)>> answers_;
  std::vector<std::function<bool(const DialogModel&)>> expected_cancels_;
  std::vector<std::string> shown_;
  std::vector<std::string> unanswered_;
  std::function<void(const std::string&)> on_failure_;
};

}  // namespace platform
