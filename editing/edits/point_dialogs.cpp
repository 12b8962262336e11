/*
 * Moves numbers between the public members of three dialogs and their text fields. The caller sets
 * the members and calls Open to show them; OK reads the fields back through take_all, which writes
 * the members only when every field holds a finite number. The point and distance dialogs also
 * take their fields whenever one loses the focus, so their members can change before OK and keep
 * that change after a cancel. The angle dialog changes its members at OK alone.
 */
#include "editing/edits/point_dialogs.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "model/numbers/rounding.h"

namespace {

using platform::Field;
using platform::FieldKind;

constexpr int kDecimals = 3;
constexpr char kNotANumber[] = "数値を入力してください。";

std::string shown_text(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// Serves coordinates and angles as well as distances, since they share the 3 decimals.
Field distance_field(int id) {
  Field f = Field::of(id, FieldKind::Number, "");
  f.decimals = kDecimals;
  return f;
}

// The finite number that field `id` holds; the framework's message, the
// focus on the field and nothing when it holds no number, or an infinite
// one, or none at all.
std::optional<double> finite_field(platform::DialogModel& dialog, platform::Prompt& prompt, int id) {
  const std::optional<double> value = dialog.number(id);
  if (value && std::isfinite(*value)) return value;
  prompt.tell(kNotANumber, dialog.caption(), platform::Icon::Exclamation);
  dialog.request_focus(id);
  return std::nullopt;
}

// Takes every field of `ids` into its member (all or none), rounded to 3
// decimals when `round` is set.
bool take_all(platform::DialogModel& dialog, platform::Prompt& prompt,
             std::initializer_list<std::pair<int, double*>> fields, bool round) {
  // Room for four fields, which is the most a caller may pass; the dialogs here pass one or two.
  double values[4] = {};
  int k = 0;
  for (const auto& [id, member] : fields) {
    const std::optional<double> value = finite_field(dialog, prompt, id);
    // Leaves at the first bad field, so the user sees one message at a time and no member has been
    // written yet.
    if (!value) return false;
    values[k++] = round ? ymarume(*value, kDecimals) : *value;
  }
  k = 0;
  // A second pass in the same order, run only when all values are good: a valid X beside an
  // invalid Y must not leave the point half changed.
  for (const auto& [id, member] : fields) *member = values[k++];
  return true;
}

}  // namespace

// ---- CTen_Tuika ---------------------------------------------------------

CTen_Tuika::CTen_Tuika(platform::Prompt& prompt, Use use)
    : DialogModel(prompt, use == Use::Edit ? "点座標編集" : "点追加"), use_(use) {
  add(Field::label(kIdLabelX, "X"), {0, 0, 0});
  add(distance_field(kIdX), {0, 0, 1});
  add(Field::label(kIdLabelY, "Y"), {0, 1, 0});
  add(distance_field(kIdY), {0, 1, 1});
  const bool edit = use == Use::Edit;
  add(Field::button(platform::kIdOk, edit ? "OK" : "登録"), {0, 2, 0});
  add(Field::button(platform::kIdCancel, edit ? "ｷｬﾝｾﾙ" : "閉じる"), {0, 2, 1});
}

void CTen_Tuika::Open() {
  field(kIdX).text = shown_text(m_dX);
  field(kIdY).text = shown_text(m_dY);
  changed();
}

// X and Y are rounded on taking, so the members equal what the fields show: 1.23456 is stored as
// 1.235.
bool CTen_Tuika::TakeFields() { return take_all(*this, prompt(), {{kIdX, &m_dX}, {kIdY, &m_dY}}, true); }

void CTen_Tuika::on_focus_lost(int) {
  // Both fields are taken whichever one was left, so bad text in the other is reported too. Open
  // then rewrites the text from the rounded members.
  if (TakeFields()) Open();
}

bool CTen_Tuika::on_ok() {
  if (!TakeFields()) return false;
  Open();
  // Only the edit use closes on OK. In the add use the false at the end keeps the dialog open for
  // the next point, even after a successful registration.
  if (use_ == Use::Edit) return true;
  // Tested because calling an empty std::function throws.
  if (on_register) on_register(m_dX, m_dY);
  return false;
}

// ---- CTen_idou ----------------------------------------------------------

CTen_idou::CTen_idou(platform::Prompt& prompt, Use use)
    : DialogModel(prompt, use == Use::Stretch ? "伸縮計算" : "測点移動") {
  add(Field::label(kIdLabel, use == Use::Stretch ? "伸縮距離（ｍ）" : "移動量（ｍ）"), {0, 0, 0});
  add(distance_field(kIdDistance), {0, 0, 1});
  add(Field::button(platform::kIdOk, "OK"), {0, 1, 0});
  add(Field::button(platform::kIdCancel, "ｷｬﾝｾﾙ"), {0, 1, 1});
}

void CTen_idou::Open() {
  field(kIdDistance).text = shown_text(m_dDistance);
  changed();
}

void CTen_idou::on_focus_lost(int) {
  if (take_all(*this, prompt(), {{kIdDistance, &m_dDistance}}, true)) Open();
}

// The field is read again here, so OK does not depend on an earlier loss of focus having stored
// the value.
bool CTen_idou::on_ok() { return take_all(*this, prompt(), {{kIdDistance, &m_dDistance}}, true); }

// ---- CKaku_Idou ---------------------------------------------------------

CKaku_Idou::CKaku_Idou(platform::Prompt& prompt) : DialogModel(prompt, "角度・距離指定") {
  add(Field::label(kIdLabelDistance, "距離（ｍ）"), {0, 0, 0});
  add(distance_field(kIdDistance), {0, 0, 1});
  add(Field::label(kIdLabelAngle, "角度（度）"), {0, 1, 0});
  add(distance_field(kIdAngle), {0, 1, 1});
  add(Field::label(kIdNote, "線分要素の方向を基準に右回りの角度を指定"), {0, 2, 0, 1, 2});
  add(Field::button(platform::kIdOk, "OK"), {0, 3, 0});
  add(Field::button(platform::kIdCancel, "ｷｬﾝｾﾙ"), {0, 3, 1});
}

void CKaku_Idou::Open() {
  field(kIdDistance).text = shown_text(m_dDistance);
  field(kIdAngle).text = shown_text(m_dAngle);
  changed();
}

void CKaku_Idou::on_focus_lost(int id) {
  // Only reformatted: the members are taken at OK.
  const std::optional<double> value = number(id);
  // Text that is no finite number is left as typed and without a message; the refusal comes from
  // take_all at OK. Reformatting also means that OK then reads the 3-decimal text.
  if (value && std::isfinite(*value)) field(id).text = shown_text(*value);
}

bool CKaku_Idou::on_ok() {
  // Taken without rounding, unlike in the other two dialogs: a value still unformatted at OK keeps
  // its further decimals.
  return take_all(*this, prompt(), {{kIdDistance, &m_dDistance}, {kIdAngle, &m_dAngle}}, false);
}
