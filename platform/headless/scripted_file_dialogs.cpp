/*
 * Answers file dialogs from a queue, keeping every request and counting those that find the queue
 * empty.
 */
#include "platform/headless/scripted_file_dialogs.h"

namespace platform {

std::optional<std::string> ScriptedFileDialogs::choose(const FileDialogRequest& request) {
  requests_.push_back(request);
  if (answers_.empty()) {
    ++unscripted_;
    return std::nullopt;
  }
  std::optional<std::string> answer = std::move(answers_.front());
  answers_.pop_front();
  if (answer) return with_default_extension(*answer, request.default_extension);
  // Reached for a scripted Cancel, which returns empty like an unscripted dialog but does not
  // raise unscripted_.
  return answer;
}

std::string ScriptedFileDialogs::report() const {
  std::string text;
  if (unscripted_ > 0) text += std::to_string(unscripted_) + " file dialog(s) not scripted\n";
  if (!answers_.empty()) text += std::to_string(answers_.size()) + " scripted file dialog(s) never shown\n";
  return text;
}

}  // namespace platform
