#pragma once

#include "platform/file_dialogs.h"

class QWidget;

namespace platform {

// File dialogs on QFileDialog, modal to `parent` (or to the active window
// when null).
class QtFileDialogs final : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  std::optional<std::string> choose(const FileDialogRequest& request) override;

 private:
  QWidget* parent_;
};

// The filter of one entry as the Qt dialog reads it: the description,
// followed by the pattern in brackets unless the description shows it.
std::string qt_name_filter(const FileFilter& filter);

}  // namespace platform
