/*
 * Builds the imports' two-radio dialogs and the request for their file dialog. Both choice dialogs
 * share one constructor, which lays out the fields from a set of texts; a derived class adds its
 * own stored value. Preset copies a value to the radios before the dialog is shown, and on_ok
 * copies the checked radio back into the value.
 */
#include "editing/imports/import_dialog_models.h"

namespace {

constexpr ChoiceDialogTexts kUnitTexts{"読み込み座標単位", "座標単位", "ミリ", "メートル", {nullptr, nullptr}};

constexpr ChoiceDialogTexts kAxisTexts{"座標軸設定",
                                       "読込み対象の座標系",
                                       "数学座標系",
                                       "測量座標系",
                                       {"※測量座標系の場合、X/Yを入れ替えて読込み。",
                                        "読み込み後は数学座標系として保存します。"}};

}  // namespace

ChoiceDialog::ChoiceDialog(platform::Prompt& prompt, const ChoiceDialogTexts& texts)
    : DialogModel(prompt, texts.title) {
  using platform::Field;
  add(Field::of(kIdGroup, platform::FieldKind::Group, texts.group), {kIdGroup, 0, 0, 1, 2});
  add(Field::radio(kIdFirst, texts.first, 1), {kIdFirst, 1, 0, 1, 2});
  add(Field::radio(kIdSecond, texts.second, 1), {kIdSecond, 2, 0, 1, 2});
  int row = 3;
  // The button row follows the notes that are present: without notes OK and Cancel sit in row 3,
  // with two notes in row 5.
  for (int k = 0; k < 2; ++k) {
    if (texts.notes[k]) add(Field::label(kIdNote1 + k, texts.notes[k]), {kIdNote1 + k, row++, 0, 1, 2});
  }
  add(Field::button(platform::kIdOk, "OK"), {platform::kIdOk, row, 0});
  add(Field::button(platform::kIdCancel, "ｷｬﾝｾﾙ"), {platform::kIdCancel, row, 1});
}

void ChoiceDialog::ShowChoice(int choice) {
  field(kIdFirst).checked = choice == 0;
  field(kIdSecond).checked = choice == 1;
  changed();
}

int ChoiceDialog::CheckedChoice() const {
  if (field(kIdFirst).checked) return 0;
  if (field(kIdSecond).checked) return 1;
  // Neither radio is checked after a preset other than 0 or 1; OK then stores -1, and HasChoice is
  // false.
  return -1;
}

CData_tani::CData_tani(platform::Prompt& prompt) : ChoiceDialog(prompt, kUnitTexts) {}

void CData_tani::Preset(int unit) {
  m_nUnit = unit;
  ShowChoice(unit);
}

bool CData_tani::on_ok() {
  m_nUnit = CheckedChoice();
  return true;
}

zahyou_jiku::zahyou_jiku(platform::Prompt& prompt) : ChoiceDialog(prompt, kAxisTexts) {}

void zahyou_jiku::Preset(int axes) {
  m_nAxes = axes;
  ShowChoice(axes);
}

bool zahyou_jiku::on_ok() {
  m_nAxes = CheckedChoice();
  return true;
}

platform::FileDialogRequest file_request(const ImportFileDialog& dialog) {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogRequest::Mode::Open;
  request.title = dialog.title;
  request.filters = {{dialog.filterText, dialog.filterPattern}};
  request.default_extension = dialog.defaultExtension;
  request.hide_read_only = true;
  return request;
}
