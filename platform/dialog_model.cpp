/*
 * Turns user actions on a dialog into changes of its fields. An action looks its field up by id,
 * stores the new state, runs the dialog's own handler and then calls changed(), so handlers
 * already see the new value and the renderer shows whatever they altered. OK first passes through
 * the range checks, and on_ok() runs only when every enabled number field is acceptable. A refused
 * field leaves its id as a focus request, which stays until the renderer takes it.
 */
#include "platform/dialog_model.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/text.h"

namespace platform {
namespace {

std::optional<double> parse_number(const std::string& text) {
  std::size_t begin = text.find_first_not_of(' ');
  std::size_t end = text.find_last_not_of(' ');
  if (begin == std::string::npos) return std::nullopt;
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  // std::from_chars accepts a minus sign but no leading plus, so the plus is stepped over here.
  if (*first == '+') ++first;
  double value = 0.0;
  const auto result = std::from_chars(first, last, value);
  // The number must reach the last non-blank character: " 12 " gives 12, while "12mm" and "1 2"
  // give nothing.
  if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string format_number(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace

bool is_whole_number(double value) { return std::isfinite(value) && std::trunc(value) == value; }

// The cell takes the field's id, whatever id it came with, and both lists grow together so that
// one index serves both. The returned reference holds only until the next add(), which may move
// the fields.
Field& DialogModel::add(Field field, LayoutCell cell) {
  cell.id = field.id;
  fields_.push_back(std::move(field));
  layout_.push_back(cell);
  return fields_.back();
}

bool DialogModel::has_field(int id) const {
  for (const Field& f : fields_)
    if (f.id == id) return true;
  return false;
}

Field& DialogModel::field(int id) {
  for (Field& f : fields_)
    if (f.id == id) return f;
  throw std::out_of_range("dialog has no field " + std::to_string(id));
}

const Field& DialogModel::field(int id) const { return const_cast<DialogModel*>(this)->field(id); }

void DialogModel::type(int id, const std::string& text) {
  Field& f = field(id);
  if (!fits_cp932(text)) {
    prompt_.tell("入力された文字は使用できません。", caption_, Icon::Exclamation);
    changed();
    return;
  }
  f.text = text;
  on_focus_lost(id);
  changed();
}

void DialogModel::edit_text(int id, const std::string& text) {
  Field& f = field(id);
  // The early return for equal text keeps on_text_changed() from running when nothing changed.
  if (f.text == text || !fits_cp932(text)) return;
  f.text = text;
  on_text_changed(id);
  changed();
}

void DialogModel::set_checked(int id, bool checked) {
  Field& f = field(id);
  // click() toggles a check field, so a field already in the wanted state has to stop here or it
  // would be flipped away from it.
  if (f.checked == checked) return;
  if (checked || f.kind == FieldKind::Check) {
    click(id);
    return;
  }
  f.checked = false;
  changed();
}

void DialogModel::click(int id) {
  Field& f = field(id);
  if (f.kind == FieldKind::Check) f.checked = !f.checked;
  if (f.kind == FieldKind::Radio) {
    // The whole group is cleared before the clicked field is set, so clicking a radio field that
    // is already on leaves it on.
    for (Field& other : fields_)
      if (other.kind == FieldKind::Radio && other.group == f.group) other.checked = false;
    f.checked = true;
  }
  on_click(id);
  changed();
}

void DialogModel::select(int id, int index) {
  Field& f = field(id);
  // An index outside the items, or any index on an empty list, becomes -1 (no selection);
  // on_selection() runs all the same.
  f.selection = index >= 0 && index < static_cast<int>(f.items.size()) ? index : -1;
  on_selection(id);
  changed();
}

void DialogModel::double_click(int id, int index) {
  on_double_click(id, index);
  changed();
}

std::optional<double> DialogModel::number(int id) const { return parse_number(field(id).text); }

void DialogModel::set_number(int id, double value) {
  Field& f = field(id);
  f.text = format_number(value, f.decimals);
}

bool DialogModel::check_ranges() {
  for (const Field& f : fields_) {
    if (f.kind != FieldKind::Number || !f.enabled) continue;
    const std::optional<double> value = parse_number(f.text);
    const bool whole = f.decimals == 0;
    // Both bounds are needed for a range check; with one missing, only the form of the number is
    // checked.
    const bool ranged = f.min && f.max;
    const std::string range = ranged ? format_number(*f.min, f.decimals) + " から " +
                                           format_number(*f.max, f.decimals) + " の"
                                     : "";
    const bool bad_form = !value || (whole && !is_whole_number(*value));
    // The bounds themselves are accepted. With 1 to 10 and no decimals, 10 passes, 11 fails the
    // range and 2.5 fails the form.
    const bool out_of_range = value && ranged && (*value < *f.min || *value > *f.max);
    if (bad_form || out_of_range) {
      prompt_.tell(range + (whole ? "整数を入力してください。" : "数値を入力してください。"),
                   caption_, Icon::Exclamation);
      request_focus(f.id);
      return false;
    }
  }
  return true;
}

bool DialogModel::press_ok() {
  if (!check_ranges()) {
    changed();  // the renderer takes the focus request
    return false;
  }
  const bool closes = on_ok();
  changed();
  return closes;
}

}  // namespace platform
