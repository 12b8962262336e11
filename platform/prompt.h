#pragma once

#include <string>

namespace platform {

// The buttons a message box offers.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

// The icon a message box shows.
enum class Icon { None, Information, Warning, Exclamation, Error, Question };

// The button the user chose.
enum class Answer { Ok, Cancel, Yes, No };

// A message box: the model and the computation code ask the user through
// this interface only. Texts and captions are UTF-8.
class Prompt {
 public:
  virtual ~Prompt() = default;
  virtual Answer ask(const std::string& text, const std::string& caption,
                     Buttons buttons = Buttons::Ok, Icon icon = Icon::None) = 0;

  // A box with an OK button only.
  void tell(const std::string& text, const std::string& caption, Icon icon = Icon::None) {
    ask(text, caption, Buttons::Ok, icon);
  }
};

}  // namespace platform
