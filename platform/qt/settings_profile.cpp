/*
 * Stores each profile entry in QSettings under a section/key path. Reads return the caller's
 * fallback when there is no usable entry, and each write is synced at once.
 */
#include "platform/qt/settings_profile.h"

namespace platform {
namespace {
// "Window" and "width" give "Window/width", which the INI format keeps as width under [Window].
QString path_of(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}
}  // namespace

SettingsProfile::SettingsProfile(const std::string& organisation, const std::string& application)
    : settings_(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(organisation),
                QString::fromStdString(application)) {}

SettingsProfile::SettingsProfile(const std::string& ini_path)
    : settings_(QString::fromStdString(ini_path), QSettings::IniFormat) {}

int SettingsProfile::get_int(const std::string& section, const std::string& key,
                             int fallback) const {
  bool ok = false;
  const int value = settings_.value(path_of(section, key)).toInt(&ok);
  // A missing entry or a text such as "abc" gives the fallback; a stored 0 is returned as 0.
  return ok ? value : fallback;
}

void SettingsProfile::set_int(const std::string& section, const std::string& key, int value) {
  settings_.setValue(path_of(section, key), value);
  settings_.sync();
}

std::string SettingsProfile::get_string(const std::string& section, const std::string& key,
                                        const std::string& fallback) const {
  const QVariant value = settings_.value(path_of(section, key));
  // Only a missing entry gives the fallback; one stored as an empty text comes back empty.
  return value.isValid() ? value.toString().toStdString() : fallback;
}

void SettingsProfile::set_string(const std::string& section, const std::string& key,
                                 const std::string& value) {
  settings_.setValue(path_of(section, key), QString::fromStdString(value));
  settings_.sync();
}

}  // namespace platform
