#include "solvers/client/data_path.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace {

std::filesystem::path folder_or_current(const std::string& folder) {
  return folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
}

}  // namespace

DataPath split_data_path(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  DataPath parts;
  parts.folder = path.substr(0, name_start);
  const auto dot = path.find_last_of('.');
  const std::size_t name_end = (dot == std::string::npos || dot < name_start) ? path.size() : dot;
  parts.name = path.substr(name_start, name_end - name_start);
  return parts;
}

std::string resolve_nocase(const std::string& folder, const std::string& file_name) {
  const auto found = platform::resolve_in_folder(folder_or_current(folder), file_name);
  return found ? folder + found->filename().string() : folder + file_name;
}

void remove_nocase(const std::string& folder, const std::string& file_name) {
  std::error_code ec;
  while (const auto found = platform::resolve_in_folder(folder_or_current(folder), file_name)) {
    if (!std::filesystem::remove(*found, ec)) break;
  }
}
