#pragma once

// The file dialog: the user picks a file to open or a name to save under.
// Texts and paths are UTF-8.

#include <optional>
#include <string>
#include <vector>

namespace platform {

// One entry of the type list: its text and its pattern, e.g.
// "Dxf Files (*.dxf)" and "*.dxf".
struct FileFilter {
  std::string description;
  std::string pattern;
};

// What the dialog asks.
struct FileDialogRequest {
  enum class Mode { Open, Save };

  Mode mode = Mode::Open;
  std::string title;
  std::vector<FileFilter> filters;
  // Added (after a dot) to a chosen name without an extension; may be empty.
  std::string default_extension;
  // The file name shown at first (no folder); may be empty.
  std::string suggested_name;
  // The folder shown at first; empty: the dialog's own choice.
  std::string initial_folder;
  // The read-only box of the dialog is not shown.
  bool hide_read_only = true;
  // Save mode: choosing a file that exists asks before it is overwritten.
  bool confirm_overwrite = true;
};

// The open or save-as dialog.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The path chosen (an existing file in open mode), or nothing when the
  // user cancelled.
  virtual std::optional<std::string> choose(const FileDialogRequest& request) = 0;
};

// The chosen name with the default extension added when it has none.
std::string with_default_extension(const std::string& path, const std::string& default_extension);

// The suggested name in the initial folder (the folder when no name is
// suggested), as the dialog shows it at first.
std::string first_selection(const FileDialogRequest& request);

}  // namespace platform
