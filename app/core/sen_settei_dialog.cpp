/*
 * Lays out and runs a dialog of ten rows, each with a coefficient from 0 to 1 and a drawing style.
 * The caller fills m_dHn and m_nStyle and then calls Open, which writes them into the fields made
 * by the constructor; TakeAllFields carries them back when a coefficient field is left and on OK.
 */
#include "app/core/sen_settei_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include "app/core/dialog_exchange.h"
#include "computation/results/dialog_numbers.h"
#include "display/line_style_pictures.h"
#include "model/numbers/rounding.h"

namespace {

using platform::Field;
using platform::FieldKind;

constexpr int kFirstStaticLabel = 2000;
constexpr const char* kStyleNames[kDrawingStyleCount] = {
    "作図しない", "細実線", "細点線", "細破線", "細１点鎖線", "細２点鎖線",
    "太実線", "太点線", "太破線", "太１点鎖線", "太２点鎖線"};

// The items are added in the order of the style numbers, so a combo's selection is itself the
// style and needs no conversion.
Field style_combo(int id) {
  Field combo = Field::choice(id, FieldKind::Combo, {}, -1);
  for (int style = 0; style < kDrawingStyleCount; ++style) {
    combo.items.emplace_back(kStyleNames[style]);
    combo.item_pictures.push_back(std::make_shared<const platform::PixelImage>(drawing_style_picture(style)));
  }
  return combo;
}

}  // namespace

CSen_settei::CSen_settei(platform::Prompt& prompt) : DialogModel(prompt, "反射率設定") {
  int label = kFirstStaticLabel;
  auto text = [this, &label](const std::string& t, int r, int c) { add(Field::label(label++, t), {0, r, c}); };
  text("線番号", 0, 0);
  text("反射率", 0, 1);
  text("画面表示", 0, 2);
  text("図面表示", 0, 3);
  for (int k = 0; k < kRows; ++k) {
    const int row = k + 1;
    text(std::to_string(row), row, 0);
    add(number_field_of(kCoefficientIds[k], 2), {0, row, 1});
    Field& picture = add(Field::image(kFirstPictureId + k), {0, row, 2});
    picture.picture = std::make_shared<const platform::PixelImage>(screen_line_picture(k));
    add(style_combo(kFirstStyleId + k), {0, row, 3});
  }
  add(Field::button(platform::kIdOk, "OK"), {0, kRows + 1, 2});
  add(Field::button(platform::kIdCancel, "ｷｬﾝｾﾙ"), {0, kRows + 1, 3});
}

void CSen_settei::Open() {
  for (int k = 0; k < kRows; ++k) {
    field(kCoefficientIds[k]).text = printed_value("%.2lf", m_dHn[k]);
    const int style = m_nStyle[k];
    // A style without an item selects nothing, instead of an index past the list.
    field(kFirstStyleId + k).selection = style >= 0 && style < kDrawingStyleCount ? style : -1;
  }
  changed();
}

int CSen_settei::RowOfCoefficient(int id) const {
  for (int k = 0; k < kRows; ++k)
    if (kCoefficientIds[k] == id) return k;
  return -1;
}

// Stops at the first coefficient that fails; the rows before it have then already been stored.
bool CSen_settei::TakeAllFields() {
  for (int k = 0; k < kRows; ++k) {
    if (!exchange_double(*this, prompt(), kCoefficientIds[k], m_dHn[k], range_between(0.0, 1.0))) return false;
    m_nStyle[k] = field(kFirstStyleId + k).selection;
  }
  return true;
}

void CSen_settei::on_focus_lost(int id) {
  const int k = RowOfCoefficient(id);
  if (k < 0 || !TakeAllFields()) return;
  // Rounding waits until every row has passed; member and text then agree, 0.456 becoming 0.46 in
  // both.
  m_dHn[k] = ymarume(m_dHn[k], 2);
  field(id).text = printed_value("%.2lf", m_dHn[k]);
}

bool CSen_settei::on_ok() { return TakeAllFields(); }
