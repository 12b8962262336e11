/*
 * Keeps the recent-file list on top of the derived class's get_string and set_string, one key per
 * entry.
 */
#include "platform/profile.h"

#include <algorithm>

namespace platform {
namespace {
const char kRecentSection[] = "Recent File List";
std::string recent_key(int i) { return "File" + std::to_string(i + 1); }
}  // namespace

std::vector<std::string> Profile::recent_files(int capacity) const {
  std::vector<std::string> files;
  for (int i = 0; i < capacity; ++i) {
    // Empty slots are skipped, so the next addition closes gaps.
    std::string path = get_string(kRecentSection, recent_key(i), "");
    if (!path.empty()) files.push_back(std::move(path));
  }
  return files;
}

void Profile::add_recent_file(const std::string& path, int capacity) {
  std::vector<std::string> files = recent_files(capacity);
  // With A, B, C stored and capacity 3, adding B gives B, A, C; adding D gives D, A, B.
  files.erase(std::remove(files.begin(), files.end(), path), files.end());
  files.insert(files.begin(), path);
  for (int i = 0; i < capacity; ++i)
    set_string(kRecentSection, recent_key(i), i < static_cast<int>(files.size()) ? files[i] : "");
}

}  // namespace platform
