#pragma once

#include "platform/prompt.h"

// Message boxes of the command-line form: the text goes to standard error;
// a question is answered on the controlling terminal (y/n). Without a
// terminal a question gets its cautious answer (No, Cancel), except that
// the cancel question after Ctrl+C is then confirmed by the caller.
class TerminalPrompt final : public platform::Prompt {
 public:
  platform::Answer ask(const std::string& text, const std::string& caption,
                       platform::Buttons buttons = platform::Buttons::Ok,
                       platform::Icon icon = platform::Icon::None) override;

  // Asks a yes/no question on the terminal; nothing when none can be read.
  static int read_yes_no(const std::string& question);  // 1 yes, 0 no, -1 no terminal
};
