/*
 * Edits the ground height and order of a water area and builds the name that shows its height. The
 * caller sets the members and calls Open; the members then stay as they were until OK accepts the
 * height. The height is cut to the 1 decimal shown both on leaving its field and at OK, so the
 * stored value matches the display.
 */
#include "editing/edits/suisin_dialog.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

using platform::Field;

constexpr char kNotANumber[] = "数値を入力してください。";

std::string one_decimal(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

Suisin::Suisin(platform::Prompt& prompt) : DialogModel(prompt, "設定") {
  add(Field::label(kIdLabelGroundHeight, "地盤高(m)"), {0, 0, 0});
  Field height = Field::of(kIdGroundHeight, platform::FieldKind::Number, "");
  height.decimals = 1;
  add(height, {0, 0, 1});
  add(Field::label(kIdLabelOrder, "入射順位"), {0, 1, 0});
  add(Field::number(kIdOrder, "", kOrderMin, kOrderMax, 0), {0, 1, 1});
  add(Field::button(platform::kIdOk, "OK"), {0, 2, 0});
  add(Field::button(platform::kIdCancel, "ｷｬﾝｾﾙ"), {0, 2, 1});
}

void Suisin::Open() {
  field(kIdGroundHeight).text = one_decimal(m_dGroundHeight);
  field(kIdOrder).text = std::to_string(m_nOrder);
  changed();
}

void Suisin::on_focus_lost(int id) {
  // The order is a whole number and needs no reformatting.
  if (id != kIdGroundHeight) return;
  const std::optional<double> value = number(id);
  if (value && std::isfinite(*value)) field(id).text = one_decimal(*value);
}

bool Suisin::on_ok() {
  const std::optional<double> height = number(kIdGroundHeight);
  // Tested before either member is written, so a refused height leaves the old order in place too.
  if (!height || !std::isfinite(*height)) {
    prompt().tell(kNotANumber, caption(), platform::Icon::Exclamation);
    request_focus(kIdGroundHeight);
    return false;
  }
  // The member is taken from the text as shown, with its 1 decimal.
  field(kIdGroundHeight).text = one_decimal(*height);
  // Reading the text back does the rounding: 3.46 is shown as "3.5" and stored as 3.5. The typed
  // value serves only if that text gives no number.
  m_dGroundHeight = number(kIdGroundHeight).value_or(*height);
  m_nOrder = static_cast<int>(*number(kIdOrder));
  return true;
}

std::string water_area_name(double height) {
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%1.1lfm", height);
  // snprintf returns the length it needed, so a result of 32 or more means the name was cut. The
  // exponent form then keeps it whole: 1e40 becomes "1.000000e+40m".
  if (n < 0 || n >= static_cast<int>(sizeof text)) std::snprintf(text, sizeof text, "%.6em", height);
  return text;
}
