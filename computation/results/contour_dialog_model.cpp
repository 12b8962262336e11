/*
 * Lays out the contour conditions dialog and moves its values between members, fields and the
 * caller's level list. The caller fills the public members, then calls Open() to put them into the
 * fields before the dialog runs. While it runs, the extra levels live as text in the list field,
 * where clicks add and delete entries; the caller's vector is replaced only when on_ok() accepts.
 * A cancelled dialog therefore leaves that vector unchanged.
 */
#include "computation/results/contour_dialog_model.h"

#include <array>
#include <utility>

#include "computation/results/dialog_numbers.h"

namespace {

using platform::Field;

constexpr std::array<int, 6> kEditable{CContrDlg::kDispMin, CContrDlg::kDispMax, CContrDlg::kPitch,
                                       CContrDlg::kLevel, CContrDlg::kColourMin, CContrDlg::kColourMax};

// std::stod throws on text that is no number; the entries qualify because shown_number() writes
// them.
double entry_value(const std::string& text) { return std::stod(text); }

}  // namespace

CContrDlg::CContrDlg(platform::Prompt& prompt, std::vector<double>& extra_levels)
    : DialogModel(prompt, "ｺﾝﾀｰ表示条件"), m_ContExtra(extra_levels) {
  // Labels with an id of their own start empty and get their text in Open(), as it depends on the
  // result kind. The computed and contour ranges are disabled because they are for reference;
  // on_ok() does not read them back.
  add(Field::label(0, "下限値"), {0, 0, 1});
  add(Field::label(0, "上限値"), {0, 0, 2});
  add(Field::label(kLabelDisp, ""), {0, 1, 0});
  add(number_field_of(kDispMin, 2), {0, 1, 1});
  add(number_field_of(kDispMax, 2), {0, 1, 2});
  add(Field::label(kLabelPitch, ""), {0, 2, 0});
  add(number_field_of(kPitch, 2), {0, 2, 1});
  add(Field::label(kLabelCalc, ""), {0, 3, 0});
  add(number_field_of(kCalcMin, 2), {0, 3, 1}).enabled = false;
  add(number_field_of(kCalcMax, 2), {0, 3, 2}).enabled = false;
  add(Field::label(kLabelContour, ""), {0, 4, 0});
  add(number_field_of(kContourMin, 2), {0, 4, 1}).enabled = false;
  add(number_field_of(kContourMax, 2), {0, 4, 2}).enabled = false;
  add(Field::label(kLabelColour, ""), {0, 5, 0});
  add(number_field_of(kColourMin, 2), {0, 5, 1});
  add(number_field_of(kColourMax, 2), {0, 5, 2});
  add(Field::image(kColourBar), {0, 6, 1, 1, 2});
  add(Field::label(kLabelLevel, ""), {0, 7, 0});
  add(number_field_of(kLevel, 2), {0, 7, 1});
  add(Field::button(kRegister, "登録"), {0, 7, 2});
  add(Field::choice(kLevels, platform::FieldKind::List, {}, -1), {0, 8, 1, 4, 1});
  add(Field::label(0, "ダブルクリックで削除"), {0, 12, 1});
  add(Field::button(kClearAll, "全削除"), {0, 8, 2});
  add(Field::button(platform::kIdOk, "OK"), {0, 13, 1});
  add(Field::button(platform::kIdCancel, "ｷｬﾝｾﾙ"), {0, 13, 2});
}

void CContrDlg::Open() {
  field(kLabelLevel).text = m_strLabelLevel;
  field(kLabelDisp).text = m_strLabelDisp;
  field(kLabelPitch).text = m_strLabelPitch;
  field(kLabelCalc).text = m_strLabelCalc;
  field(kLabelColour).text = m_strLabelColour;
  field(kLabelContour).text = m_strLabelContour;
  std::vector<std::string>& items = field(kLevels).items;
  // Emptied first so that opening again does not list the levels twice.
  items.clear();
  for (double level : m_ContExtra) items.push_back(shown_number(level, 2));
  const std::pair<int, double> shown[] = {{kDispMin, m_dDispMin},     {kDispMax, m_dDispMax},
                                          {kPitch, m_dPitch},         {kLevel, m_dLevel},
                                          {kColourMin, m_dColourMin}, {kColourMax, m_dColourMax},
                                          {kCalcMin, m_dCalcMin},     {kCalcMax, m_dCalcMax},
                                          {kContourMin, m_dContourMin}, {kContourMax, m_dContourMax}};
  for (const auto& [id, value] : shown) field(id).text = shown_number(value, 2);
  changed();
}

void CContrDlg::DoubleClickLevel(int index) {
  std::vector<std::string>& items = field(kLevels).items;
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  items.erase(items.begin() + index);
  // The entries after the deleted one have moved up, so an old selection could point at a
  // different level.
  field(kLevels).selection = -1;
  changed();
}

void CContrDlg::on_double_click(int id, int index) {
  if (id == kLevels) DoubleClickLevel(index);
}

void CContrDlg::on_focus_lost(int id) {
  for (int editable : kEditable) {
    // Typing 1.239 leaves 1.24 in the field; text that is no number is left for the user to
    // correct.
    if (id == editable) reshow_number(*this, id, 2);
  }
}

void CContrDlg::on_click(int id) {
  std::vector<std::string>& items = field(kLevels).items;
  if (id == kClearAll) items.clear();
  if (id != kRegister) return;
  const std::optional<double> value = reshow_number(*this, kLevel, 2);
  if (!value) {
    prompt().tell("数値を入力してください。", caption(), platform::Icon::Exclamation);
    return;
  }
  auto at = items.begin();
  while (at != items.end() && entry_value(*at) <= *value) ++at;
  items.insert(at, shown_number(*value, 2));
}

bool CContrDlg::on_ok() {
  // The dereferences need each field to hold a number at this point. A level typed but not
  // registered reaches m_dLevel only, not the list.
  m_dDispMin = *number(kDispMin);
  m_dDispMax = *number(kDispMax);
  m_dPitch = *number(kPitch);
  m_dLevel = *number(kLevel);
  m_dColourMin = *number(kColourMin);
  m_dColourMax = *number(kColourMax);
  // Refuses zero and negative intervals; returning false here leaves the caller's level list as it
  // was.
  if (m_dPitch < 1e-10) {
    prompt().tell("ｺﾝﾀｰ間隔は正数を指定して下さい。", "コンター指定", platform::Icon::Exclamation);
    return false;
  }
  std::vector<double> kept;
  for (const std::string& item : field(kLevels).items) {
    const double v = entry_value(item);
    // In an ascending list, comparing with the last kept level is enough to drop duplicates: 1.00,
    // 1.00, 1.01 keeps 1.00 and 1.01. The gap of 0.001 is finer than the 2 decimals shown, so
    // distinct entries survive.
    if (kept.empty() || v >= kept.back() + 0.001) kept.push_back(v);
  }
  m_ContExtra = std::move(kept);
  return true;
}
