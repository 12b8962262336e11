/*
 * Offers each dialog to the scripted answers in turn, and treats one that nobody answers as
 * cancelled, reporting a failure unless that cancel was expected.
 */
#include "platform/headless/scripted_dialogs.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

[[noreturn]] void abort_with(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace

bool ScriptedDialogs::run(DialogModel& dialog) {
  shown_.push_back(dialog.caption());
  // An empty optional means the type did not match and the search goes on; a contained false is an
  // answer and ends it.
  for (const auto& answer : answers_)
    if (const std::optional<bool> closed = answer(dialog)) return *closed;
  unanswered_.push_back(dialog.caption());
  if (!cancel_is_expected(dialog)) {
    const std::string message = "ScriptedDialogs: the dialog [" + dialog.caption() +
                                "] has no answer and no expected cancel";
    if (on_failure_)
      on_failure_(message);
    else
      abort_with(message);
  }
  return false;
}

bool ScriptedDialogs::cancel_is_expected(const DialogModel& dialog) const {
  for (const auto& expected : expected_cancels_)
    if (expected(dialog)) return true;
  return false;
}

}  // namespace platform
