#pragma once

#include <QSettings>

#include "platform/profile.h"

namespace platform {

// The profile on QSettings: an INI file under the user's configuration
// folder, named by organisation and application.
class SettingsProfile final : public Profile {
 public:
  SettingsProfile(const std::string& organisation, const std::string& application);
  // A profile in an explicit INI file (tests).
  explicit SettingsProfile(const std::string& ini_path);

  int get_int(const std::string& section, const std::string& key, int fallback) const override;
  void set_int(const std::string& section, const std::string& key, int value) override;
  std::string get_string(const std::string& section, const std::string& key,
                         const std::string& fallback) const override;
  void set_string(const std::string& section, const std::string& key,
                  const std::string& value) override;

 private:
  mutable QSettings settings_;
};

}  // namespace platform
