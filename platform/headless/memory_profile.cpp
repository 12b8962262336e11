/*
 * Keeps every setting as text in one map, so the integer and string methods read and overwrite the
 * same entries.
 */
#include "platform/headless/memory_profile.h"

#include <cstdlib>

namespace platform {

int MemoryProfile::get_int(const std::string& section, const std::string& key, int fallback) const {
  const auto it = values_.find({section, key});
  // The fallback serves only a missing entry: stored text "12px" reads as 12, and text without a
  // leading number as 0.
  return it == values_.end() ? fallback : std::atoi(it->second.c_str());
}

void MemoryProfile::set_int(const std::string& section, const std::string& key, int value) {
  values_[{section, key}] = std::to_string(value);
}

std::string MemoryProfile::get_string(const std::string& section, const std::string& key,
                                      const std::string& fallback) const {
  const auto it = values_.find({section, key});
  return it == values_.end() ? fallback : it->second;
}

void MemoryProfile::set_string(const std::string& section, const std::string& key,
                               const std::string& value) {
  values_[{section, key}] = value;
}

}  // namespace platform
