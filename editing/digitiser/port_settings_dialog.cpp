/*
 * Keeps the serial port's settings in the profile and lets the user edit them. Loading replaces
 * numbers outside the fixed lists by defaults, and the dialog offers the same lists as combos.
 * Open copies the settings in, on_ok writes the accepted choices into that copy, and Result hands
 * it out; the dialog itself does not touch the profile, so its caller has to store the result.
 */
#include "editing/digitiser/port_settings_dialog.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/profile.h"

namespace {

using platform::Field;
using platform::FieldKind;

constexpr char kSection[] = "Digitiser";
// Each list serves both as the combo's choices and as the values accepted from the profile. A
// position in it is the combo's selection number, so selection 5 here means 9600.
constexpr std::array kBauds{300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr std::array kDataBits{5, 6, 7, 8};
constexpr std::array kStopBits{1, 2};

template <std::size_t N>
std::vector<std::string> texts(const std::array<int, N>& values) {
  std::vector<std::string> texts;
  for (int v : values) texts.push_back(std::to_string(v));
  return texts;
}

// The position of the value, or -1 when the list lacks it, which a combo takes as no selection.
template <std::size_t N>
int index_of(const std::array<int, N>& values, int value) {
  const auto at = std::find(values.begin(), values.end(), value);
  return at == values.end() ? -1 : static_cast<int>(at - values.begin());
}

// Keeps a stored number only if the list has it: a baud rate of 14400 gives the fallback.
template <std::size_t N>
int known(const std::array<int, N>& values, int value, int fallback) {
  return index_of(values, value) >= 0 ? value : fallback;
}

}  // namespace

DigitiserPortSettings load_digitiser_port(const platform::Profile& profile) {
  DigitiserPortSettings s;
  s.device = profile.get_string(kSection, "Device", s.device);
  // The default serves twice, for a missing entry and for a stored value that is not in the list.
  s.line.baud = known(kBauds, profile.get_int(kSection, "Baud", s.line.baud), s.line.baud);
  s.line.data_bits = known(kDataBits, profile.get_int(kSection, "DataBits", s.line.data_bits), s.line.data_bits);
  s.line.stop_bits = known(kStopBits, profile.get_int(kSection, "StopBits", s.line.stop_bits), s.line.stop_bits);
  const int parity = profile.get_int(kSection, "Parity", 0);
  // A number other than 1 or 2 is read as no parity.
  s.line.parity = parity == 1 ? platform::Parity::Odd : parity == 2 ? platform::Parity::Even : platform::Parity::None;
  return s;
}

void store_digitiser_port(platform::Profile& profile, const DigitiserPortSettings& s) {
  profile.set_string(kSection, "Device", s.device);
  profile.set_int(kSection, "Baud", s.line.baud);
  profile.set_int(kSection, "DataBits", s.line.data_bits);
  profile.set_int(kSection, "StopBits", s.line.stop_bits);
  // Writes the enumerator's own number, while loading reads 1 as odd and 2 as even; the
  // enumeration has to keep to these numbers.
  profile.set_int(kSection, "Parity", static_cast<int>(s.line.parity));
}

CPortSettings::CPortSettings(platform::Prompt& prompt) : DialogModel(prompt, "シリアルポート設定") {
  add(Field::label(kIdLabelDevice, "デバイス"), {0, 0, 0});
  add(Field::edit(kIdDevice, ""), {0, 0, 1});
  add(Field::label(kIdLabelBaud, "ボーレート"), {0, 1, 0});
  add(Field::choice(kIdBaud, FieldKind::Combo, texts(kBauds), -1), {0, 1, 1});
  add(Field::label(kIdLabelDataBits, "データビット"), {0, 2, 0});
  add(Field::choice(kIdDataBits, FieldKind::Combo, texts(kDataBits), -1), {0, 2, 1});
  add(Field::label(kIdLabelParity, "パリティ"), {0, 3, 0});
  // The order matters: Open and on_ok cast between the selection and platform::Parity, so the
  // texts must follow the enumerators.
  add(Field::choice(kIdParity, FieldKind::Combo, {"なし", "奇数", "偶数"}, -1), {0, 3, 1});
  add(Field::label(kIdLabelStopBits, "ストップビット"), {0, 4, 0});
  add(Field::choice(kIdStopBits, FieldKind::Combo, texts(kStopBits), -1), {0, 4, 1});
  add(Field::button(platform::kIdOk, "OK"), {0, 5, 0});
  add(Field::button(platform::kIdCancel, "ｷｬﾝｾﾙ"), {0, 5, 1});
}

void CPortSettings::Open(const DigitiserPortSettings& settings) {
  // The copy also supplies the values that on_ok keeps where a combo has no selection.
  settings_ = settings;
  field(kIdDevice).text = settings.device;
  field(kIdBaud).selection = index_of(kBauds, settings.line.baud);
  field(kIdDataBits).selection = index_of(kDataBits, settings.line.data_bits);
  field(kIdParity).selection = static_cast<int>(settings.line.parity);
  field(kIdStopBits).selection = index_of(kStopBits, settings.line.stop_bits);
  changed();
}

bool CPortSettings::on_ok() {
  const std::string device = field(kIdDevice).text;
  // Checked before anything is written to settings_, so a refused OK leaves the earlier settings
  // whole.
  if (device.empty()) {
    prompt().tell("デバイスを入力してください。", caption(), platform::Icon::Exclamation);
    request_focus(kIdDevice);
    return false;
  }
  // Turns a selection back into its value, or keeps the current one when nothing is selected: with
  // the stop bits, selection 1 gives 2 and -1 changes nothing.
  auto pick = [this](int id, auto const& values, int current) {
    const int i = field(id).selection;
    return i >= 0 && i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)] : current;
  };
  settings_.device = device;
  settings_.line.baud = pick(kIdBaud, kBauds, settings_.line.baud);
  settings_.line.data_bits = pick(kIdDataBits, kDataBits, settings_.line.data_bits);
  settings_.line.stop_bits = pick(kIdStopBits, kStopBits, settings_.line.stop_bits);
  const int parity = field(kIdParity).selection;
  if (parity >= 0 && parity <= 2) settings_.line.parity = static_cast<platform::Parity>(parity);
  return true;
}
