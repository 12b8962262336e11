/*
 * Finds and removes files by name without regard to letter case, looking in the current folder
 * when the folder is empty.
 */
#include "solvers/client/data_path.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace {

std::filesystem::path folder_or_current(const std::string& folder) {
  return folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
}

}  // namespace

std::string resolve_nocase(const std::string& folder, const std::string& file_name) {
  const auto found = platform::resolve_in_folder(folder_or_current(folder), file_name);
  // The caller's folder text is kept as the prefix, so an empty folder gives a bare name without
  // "./".
  return found ? folder + found->filename().string() : folder + file_name;
}

void remove_nocase(const std::string& folder, const std::string& file_name) {
  std::error_code ec;
  // Searches again after each removal, as several entries may differ only in case. A failed
  // removal must end the loop, or the same entry could be found forever.
  while (const auto found = platform::resolve_in_folder(folder_or_current(folder), file_name)) {
    if (!std::filesystem::remove(*found, ec)) break;
  }
}
