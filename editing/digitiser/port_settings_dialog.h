#pragma once

// "シリアルポート設定": the device of the digitiser's serial port and its
// line settings, kept in the profile (section "Digitiser"). The next
// opening of the port takes them.

#include <functional>

#include "editing/digitiser/digitiser_link.h"
#include "platform/dialog_model.h"

namespace platform {
class Profile;
}

DigitiserPortSettings load_digitiser_port(const platform::Profile& profile);
void store_digitiser_port(platform::Profile& profile, const DigitiserPortSettings& settings);

class CPortSettings : public platform::DialogModel {
 public:
  enum : int {
    kIdDevice = 1001,
    kIdBaud = 1002,
    kIdDataBits = 1003,
    kIdParity = 1004,
    kIdStopBits = 1005,
    kIdLabelDevice = 1101,
    kIdLabelBaud = 1102,
    kIdLabelDataBits = 1103,
    kIdLabelParity = 1104,
    kIdLabelStopBits = 1105,
  };

  explicit CPortSettings(platform::Prompt& prompt);

  void Open(const DigitiserPortSettings& settings);
  // The settings after OK.
  const DigitiserPortSettings& Result() const { return settings_; }

 protected:
  bool on_ok() override;

 private:
  DigitiserPortSettings settings_;
};
