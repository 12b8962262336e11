#pragma once

#include "platform/prompt.h"

class QWidget;

namespace platform {

// Message boxes on QMessageBox, with the Japanese button texts of the
// system; modal to `parent` (or to the application when null).
class MessagePrompt final : public Prompt {
 public:
  explicit MessagePrompt(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }
  Answer ask(const std::string& text, const std::string& caption, Buttons buttons,
             Icon icon) override;

 private:
  QWidget* parent_;
};

}  // namespace platform
