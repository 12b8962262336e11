#include "platform/headless/scripted_dialogs.h"

namespace platform {

bool ScriptedDialogs::run(DialogModel& dialog) {
  shown_.push_back(dialog.caption());
  for (const auto& answer : answers_)
    if (const std::optional<bool> closed = answer(dialog)) return *closed;
  unanswered_.push_back(dialog.caption());
  return false;
}

}  // namespace platform
