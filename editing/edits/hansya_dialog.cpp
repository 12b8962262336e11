/*
 * Builds the line type dialog and moves values between its fields and the members. Open writes the
 * members into the fields; the focus and OK handlers read the coefficients back through
 * TakeCoefficients and stop there when one is refused. The radio choice is read only on OK.
 */
#include "editing/edits/hansya_dialog.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "display/line_style_pictures.h"
#include "model/numbers/rounding.h"

namespace {

using platform::Field;

constexpr int kDecimals = 2;

}  // namespace

CHansya::CHansya(platform::Prompt& prompt) : DialogModel(prompt, "線分選択") {
  add(Field::of(kIdGroup, platform::FieldKind::Group, "線種"), {0, 0, 0, 1, 3});
  add(Field::label(kIdHeadNumber, "線番号"), {0, 1, 0});
  add(Field::label(kIdHeadCoefficient, "反射率"), {0, 1, 1});
  add(Field::label(kIdHeadScreen, "画面表示"), {0, 1, 2});
  for (int k = 0; k < kRows; ++k) {
    add(Field::radio(kFirstRadio + k, std::to_string(k + 1), 1), {0, 2 + k, 0});
    add(Field::number(kCoefficientIds[static_cast<std::size_t>(k)], "", 0.0, 1.0, kDecimals), {0, 2 + k, 1});
    add(Field::image(kFirstPicture + k), {0, 2 + k, 2}).picture =
        std::make_shared<const platform::PixelImage>(screen_line_picture(k));
  }
  add(Field::button(platform::kIdOk, "OK"), {0, 2 + kRows, 0});
  add(Field::button(platform::kIdCancel, "ｷｬﾝｾﾙ"), {0, 2 + kRows, 1});
}

void CHansya::Open() {
  for (int k = 0; k < kRows; ++k) {
    field(kFirstRadio + k).checked = k == m_nLineType;
    set_number(kCoefficientIds[static_cast<std::size_t>(k)], m_dHn[static_cast<std::size_t>(k)]);
  }
  changed();
}

// Reads into a local array first, so m_dHn changes only when all ten coefficients have passed; one
// bad field leaves every member as it was.
bool CHansya::TakeCoefficients() {
  if (!check_ranges()) return false;
  std::array<double, kRows> taken{};
  for (std::size_t row = 0; row < taken.size(); ++row) {
    const std::optional<double> value = number(kCoefficientIds[row]);
    // A text the range test lets pass but that is no finite number.
    if (!value || !std::isfinite(*value)) {
      prompt().tell("0.00 から 1.00 の数値を入力してください。", caption(), platform::Icon::Exclamation);
      request_focus(kCoefficientIds[row]);
      return false;
    }
    taken[row] = *value;
  }
  m_dHn = taken;
  return true;
}

// Takes all ten fields as typed but rounds only the one just left: with 2 decimals, 0.456 becomes
// 0.46 in both member and field. An id that is no coefficient field rounds nothing.
void CHansya::on_focus_lost(int id) {
  if (!TakeCoefficients()) return;
  for (int k = 0; k < kRows; ++k) {
    const std::size_t row = static_cast<std::size_t>(k);
    if (kCoefficientIds[row] != id) continue;
    m_dHn[row] = ymarume(m_dHn[row], kDecimals);
    set_number(id, m_dHn[row]);
  }
  changed();
}

bool CHansya::on_ok() {
  if (!TakeCoefficients()) return false;
  // Stays -1 when no radio is checked; radio 1014 is index 2 and gives type 2.
  m_nLineType = -1;
  for (int k = 0; k < kRows; ++k)
    if (field(kFirstRadio + k).checked) m_nLineType = k;
  return true;
}
