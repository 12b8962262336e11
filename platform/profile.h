#pragma once

#include <string>
#include <vector>

namespace platform {

// The per-user profile: integer and string values by section and key,
// and the list of recently opened files (newest first).
class Profile {
 public:
  virtual ~Profile() = default;
  virtual int get_int(const std::string& section, const std::string& key, int fallback) const = 0;
  virtual void set_int(const std::string& section, const std::string& key, int value) = 0;
  virtual std::string get_string(const std::string& section, const std::string& key,
                                 const std::string& fallback) const = 0;
  virtual void set_string(const std::string& section, const std::string& key,
                          const std::string& value) = 0;

  // The recent-file list of at most `capacity` entries, kept as the
  // strings "File1".. of the section "Recent File List".
  std::vector<std::string> recent_files(int capacity) const;
  // Puts `path` first, dropping an older entry of the same path and what
  // falls beyond the capacity.
  void add_recent_file(const std::string& path, int capacity);
};

}  // namespace platform
