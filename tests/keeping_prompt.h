#pragma once

#include <string>

#include "platform/prompt.h"

// Answers every box with OK and keeps each one's caption and text, a line
// "caption:text" a box.
class KeepingPrompt : public platform::Prompt {
 public:
  platform::Answer ask(const std::string& text, const std::string& caption, platform::Buttons,
                       platform::Icon) override {
    said += caption + ":" + text + "\n";
    return platform::Answer::Ok;
  }
  std::string said;
};
