/*
 * Declares a profile whose settings live and die with the object, integers and strings sharing one
 * store.
 */
#pragma once

#include <map>
#include <utility>

#include "platform/profile.h"

namespace platform {

// A profile held in memory, for tests.
class MemoryProfile final : public Profile {
 public:
  int get_int(const std::string& section, const std::string& key, int fallback) const override;
  void set_int(const std::string& section, const std::string& key, int value) override;
  std::string get_string(const std::string& section, const std::string& key,
                         const std::string& fallback) const override;
  void set_string(const std::string& section, const std::string& key,
                  const std::string& value) override;

 private:
  // Keyed by {section, key}, so one key name in two sections makes two entries; integers are held
  // as decimal text.
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace platform
