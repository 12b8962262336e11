/*
 * Models the sheet set-up dialog and reads its reference points through a DigitiserLink. Open
 * copies a sheet in; a button checks the typed fields and starts the link; each record then
 * reaches take, where input_ tells which point it is. sheet_ collects typed and read values alike,
 * and Result returns it. Readings that finish, fail or break off go through idle, which stops the
 * link and resets both input_ and the status.
 */
#include "editing/digitiser/com_tab_dialog.h"

#include <cmath>
#include <cstdio>

#include "editing/digitiser/digitiser_sheet.h"
#include "model/numbers/rounding.h"

namespace {

using platform::Field;

constexpr char kIdle[] = "アイドル中・・・";
constexpr char kWaitBase[] = "原点指定－デジタイザ入力待ち・・・";
constexpr char kWaitLeft[] = "水平基準左端点指定－デジタイザ入力待ち・・・";
constexpr char kWaitRight[] = "水平基準右端点指定－デジタイザ入力待ち・・・";
constexpr char kScaleRange[] = "1 から 2147483647 の整数を入力してください。";

Field coordinate_field(int id) {
  Field f = Field::of(id, platform::FieldKind::Number, "");
  f.decimals = 3;
  return f;
}

}  // namespace

CCom_Tab::CCom_Tab(platform::Prompt& prompt, DigitiserServices services)
    : DialogModel(prompt, "読取設定"), link_(std::move(services)) {
  add(Field::label(kIdLabelScale, "読取図面の縮尺　1/"), {0, 0, 0});
  add(Field::of(kIdScale, platform::FieldKind::Number, ""), {0, 0, 1});
  add(Field::of(kIdGroup, platform::FieldKind::Group, "読取基準"), {0, 1, 0, 1, 2});
  add(Field::label(kIdLabelX, "基準点　X"), {0, 2, 0});
  add(coordinate_field(kIdX), {0, 2, 1});
  add(Field::label(kIdLabelY, "基準点　Y"), {0, 3, 0});
  add(coordinate_field(kIdY), {0, 3, 1});
  add(Field::button(kIdReadBase, "読取基準点をデジタイザで指定"), {0, 4, 0, 1, 2});
  add(Field::button(kIdReadLine, "水平基準線をデジタイザで指定"), {0, 5, 0, 1, 2});
  add(Field::label(kIdLabelLine, "左→右"), {0, 6, 0, 1, 2});
  add(Field::label(kIdLabelStatus, "読取ステータス"), {0, 7, 0});
  Field status = Field::edit(kIdStatus, "");
  status.enabled = false;
  status.shows_whole = {kIdle, kWaitBase, kWaitLeft, kWaitRight};
  add(status, {0, 7, 1});
  add(Field::button(platform::kIdOk, "OK"), {0, 8, 0});
  add(Field::button(platform::kIdCancel, "ｷｬﾝｾﾙ"), {0, 8, 1});
}

void CCom_Tab::Open(const CTablet& sheet) {
  // The whole sheet is kept because the reference point and angle have no field of their own to
  // carry them.
  sheet_ = sheet;
  set_number(kIdScale, sheet.m_nScale);
  set_number(kIdX, sheet.m_ptOrigin.x);
  set_number(kIdY, sheet.m_ptOrigin.y);
  show_status(kIdle);
}

CTablet CCom_Tab::Result() const { return sheet_; }

void CCom_Tab::show_status(const char* status) {
  field(kIdStatus).text = status;
  changed();
}

bool CCom_Tab::take_fields() {
  if (!check_ranges()) return false;
  // The values are dereferenced without a test, so this relies on check_ranges having refused
  // fields that hold no number.
  const double scale = *number(kIdScale), x = *number(kIdX), y = *number(kIdY);
  // Written as a negated range so that a value that is not a number fails too. The bounds keep the
  // later cast inside int, which drops a fraction: 2.9 becomes 2.
  if (!(scale >= 1 && scale <= 2147483647.0)) {
    prompt().tell(kScaleRange, caption(), platform::Icon::Exclamation);
    request_focus(kIdScale);
    return false;
  }
  if (!std::isfinite(x) || !std::isfinite(y)) {
    prompt().tell("数値を入力してください。", caption(), platform::Icon::Exclamation);
    // If both are bad the focus goes to X, the first of the two.
    request_focus(std::isfinite(x) ? kIdY : kIdX);
    return false;
  }
  // Stored only after every check has passed, so a refusal leaves the sheet unchanged.
  sheet_.m_nScale = static_cast<int>(scale);
  sheet_.m_ptOrigin = {ymarume(x, 3), ymarume(y, 3)};
  return true;
}

void CCom_Tab::on_focus_lost(int id) {
  if (id != kIdX && id != kIdY) return;
  const std::optional<double> value = number(id);
  // An empty or non-finite entry is left as typed; take_fields deals with it later.
  if (!value || !std::isfinite(*value)) return;
  set_number(id, ymarume(*value, 3));
  changed();
}

void CCom_Tab::on_click(int id) {
  if (id == kIdReadBase) start(Input::Base, kWaitBase);
  if (id == kIdReadLine) start(Input::Left, kWaitLeft);
}

void CCom_Tab::start(Input input, const char* status) {
  if (!take_fields()) return;
  if (!link_.start([this](const DigitiserRecord& record) { take(record); },
                   [this](DigitiserEnd why) { ended(why); })) {
    prompt().tell(digitiser_open_message(link_.failure()), kDigitiserErrorCaption);
    // The link stops any earlier reading before it tries to start, so input_ and the status must
    // go back to idle as well.
    idle();
    return;
  }
  input_ = input;
  show_status(status);
}

void CCom_Tab::idle() {
  link_.stop();
  input_ = Input::Idle;
  show_status(kIdle);
}

void CCom_Tab::ended(DigitiserEnd why) {
  // Goes idle first, so the dialog no longer shows a running reading while the message is up. A
  // takeover by another link gives no message.
  idle();
  if (why == DigitiserEnd::Lost) prompt().tell(kDigitiserLost, kDigitiserErrorCaption);
}

void CCom_Tab::take(const DigitiserRecord& record) {
  const CPointD at{record.x, record.y};
  // A record with any code but 1 breaks off the reading. Broken off between the two ends of the
  // line, it leaves the old angle in place.
  if (record.code != 1 || input_ == Input::Idle) return idle();
  switch (input_) {
    case Input::Base:
      sheet_.m_ptRef = at;
      return idle();
    case Input::Left:
      left_ = at;
      // The link keeps running here: the next record is the right end, and only then is the angle
      // worked out from left_ and that point.
      input_ = Input::Right;
      return show_status(kWaitRight);
    case Input::Right:
      // Both ends at one place give no direction: the angle stays.
      if (const std::optional<double> angle = sheet_angle(left_, at)) sheet_.m_dAngle = *angle;
      return idle();
    case Input::Idle:
      return;
  }
}

bool CCom_Tab::on_ok() {
  // A refused OK returns before the link is stopped, so a running reading goes on.
  if (!take_fields()) return false;
  link_.stop();
  return true;
}
