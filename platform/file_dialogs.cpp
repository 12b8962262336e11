/*
 * Fills in a missing extension on a chosen name and builds the path a dialog starts with, by text
 * and path rules alone, without touching the disk.
 */
#include "platform/file_dialogs.h"

#include <filesystem>

namespace platform {

std::string with_default_extension(const std::string& path, const std::string& default_extension) {
  if (default_extension.empty() || path.empty()) return path;
  // Only the last component counts: "/a.b/plan" with "dxf" gives "/a.b/plan.dxf", while "plan."
  // already has one.
  if (std::filesystem::path(path).has_extension()) return path;
  return path + "." + default_extension;
}

std::string first_selection(const FileDialogRequest& request) {
  if (request.initial_folder.empty()) return request.suggested_name;
  if (request.suggested_name.empty()) return request.initial_folder;
  return (std::filesystem::path(request.initial_folder) / request.suggested_name).string();
}

}  // namespace platform
