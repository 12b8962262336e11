#pragma once

// File dialogs for tests: each dialog is answered from a script, in order,
// and every request is kept for the test to look at.
//
//   platform::ScriptedFileDialogs files;
//   files.choose_path("/tmp/out/plan.dxf");   // the next dialog: this path
//   files.cancel();                           // the one after: Cancel
//   run_the_command(files);
//   EXPECT_TRUE(files.all_used()) << files.report();

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"

namespace platform {

class ScriptedFileDialogs final : public FileDialogs {
 public:
  // The next dialog chooses `path`, given as a user would type it (the
  // default extension is added when it has none).
  void choose_path(std::string path) { answers_.emplace_back(std::move(path)); }
  // The next dialog is cancelled.
  void cancel() { answers_.emplace_back(std::nullopt); }

  // A dialog that was not scripted is a failure and counts as cancelled.
  std::optional<std::string> choose(const FileDialogRequest& request) override;

  const std::vector<FileDialogRequest>& requests() const noexcept { return requests_; }
  // True when every scripted answer was used and no dialog came unscripted.
  bool all_used() const noexcept { return answers_.empty() && unscripted_ == 0; }
  std::string report() const;

 private:
  std::deque<std::optional<std::string>> answers_;
  std::vector<FileDialogRequest> requests_;
  int unscripted_ = 0;
};

}  // namespace platform
