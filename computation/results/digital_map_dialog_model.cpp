/*
 * Lays out the interval dialog, copies the public members into its fields and, on OK, reads the
 * fields back and checks them. Open reads the members, so they have to be set before it runs. OK
 * tests the two intervals first; in coordinate mode it then turns the world base point into the
 * computation frame and keeps it in m_Base. A failed check shows a message and returns false.
 */
#include "computation/results/digital_map_dialog_model.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "computation/results/dialog_numbers.h"
#include "model/numbers/rounding.h"
#include "model/results/digital_map.h"

namespace {

int decimals_of(int id) { return id == CDGmapDlg::kBaseX || id == CDGmapDlg::kBaseY ? 3 : 1; }

}  // namespace

CDGmapDlg::CDGmapDlg(platform::Prompt& prompt, const DigitalMapBase& base)
    : DialogModel(prompt, "デジタルマップの表示間隔"), base_(base) {
  using platform::Field;
  add(Field::label(0, "表示間隔(m)"), {0, 0, 0});
  add(Field::label(0, "横"), {0, 0, 1});
  add(number_field_of(kIntervalX, 1), {0, 0, 2});
  add(Field::label(0, "縦"), {0, 1, 1});
  add(number_field_of(kIntervalY, 1), {0, 1, 2});
  add(Field::label(0, "メッシュピッチ(m)"), {0, 2, 0});
  add(number_field_of(kMeshPitch, 1), {0, 2, 2}).enabled = false;
  add(Field::label(0, "基準座標(m)"), {0, 3, 0});
  add(Field::label(0, "X"), {0, 3, 1});
  add(number_field_of(kBaseX, 3), {0, 3, 2});
  add(Field::label(0, "Y"), {0, 4, 1});
  add(number_field_of(kBaseY, 3), {0, 4, 2});
  add(Field::button(platform::kIdOk, "OK"), {0, 5, 1});
  add(Field::button(platform::kIdCancel, "ｷｬﾝｾﾙ"), {0, 5, 2});
}

void CDGmapDlg::Open() {
  const std::pair<int, double> shown[] = {{kIntervalX, m_dIntervalX}, {kIntervalY, m_dIntervalY},
                                          {kMeshPitch, m_dMeshPitch}, {kBaseX, m_dBaseX},
                                          {kBaseY, m_dBaseY}};
  for (const auto& [id, value] : shown) field(id).text = shown_number(value, decimals_of(id));
  // With the base point given by mouse the two coordinates are shown but cannot be edited, and
  // on_ok does not read them.
  field(kBaseX).enabled = field(kBaseY).enabled = base_.input == 1;
  changed();
}

void CDGmapDlg::on_focus_lost(int id) {
  // An interval is what OK checks against the mesh pitch: leaving its
  // field shows it with one decimal only when that is the same number, so
  // that OK refuses what the user typed and not a rounded neighbour.
  if (id == kIntervalX || id == kIntervalY) {
    const std::optional<double> typed = number(id);
    if (!typed || std::fabs(ymarume(*typed, 1) - *typed) > 1e-10) return;
  }
  reshow_number(*this, id, decimals_of(id));
}

bool CDGmapDlg::IntervalsFit() {
  if (m_dIntervalX < 1e-10 || m_dIntervalY < 1e-10) {
    prompt().tell("数値間隔は正数を指定して下さい。", "間隔指定", platform::Icon::Exclamation);
    return false;
  }
  // The negated comparison also catches NaN, and a pitch of 0 must stop here because the loop
  // divides by it.
  const double p = m_dMeshPitch;
  if (!(p > 0.0)) {
    prompt().tell("数値間隔はﾒｯｼｭﾋﾟｯﾁの整数倍で指定して下さい。", "間隔指定", platform::Icon::Exclamation);
    return false;
  }
  for (double interval : {m_dIntervalX, m_dIntervalY}) {
    // The largest multiple of the pitch not above the interval; 1e-10 saves a quotient that
    // rounding left just under a whole number. With pitch 2.5, 7.5 gives 7.5 and passes, while 6.0
    // gives 5.0 and is refused.
    double m = std::floor(interval / p + 1e-10) * p;
    // An interval shorter than the pitch floors to 0 and is compared with one whole pitch instead.
    if (m < p) m = p;
    if (!(std::fabs(m - interval) <= 1e-10)) {
      prompt().tell("数値間隔はﾒｯｼｭﾋﾟｯﾁの整数倍で指定して下さい。", "間隔指定", platform::Icon::Exclamation);
      return false;
    }
  }
  return true;
}

bool CDGmapDlg::StoreBase() {
  // In the survey convention the field X holds world y and the field Y world x, so they are
  // swapped before any geometry.
  const double x = base_.axis == 1 ? m_dBaseY : m_dBaseX;
  const double y = base_.axis == 1 ? m_dBaseX : m_dBaseY;
  const double a = base_.angle * 3.141592653589793 / 180.0;
  const double dx = x - base_.origin.x;
  const double dy = y - base_.origin.y;
  // Rotates the offset from the origin by minus the screen angle: at 90 degrees the offset (0, 10)
  // becomes (10, 0).
  const double X = dx * std::cos(a) + dy * std::sin(a);
  const double Y = dy * std::cos(a) - dx * std::sin(a);
  if (X < base_.areaLower.x - 0.001 || X > base_.areaUpper.x + 0.001 || Y < base_.areaLower.y - 0.001 ||
      Y > base_.areaUpper.y + 0.001) {
    prompt().tell("基準座標は計算領域内で指定して下さい。", "基準指定", platform::Icon::Exclamation);
    return false;
  }
  m_Base = CPointD(X, Y);
  return true;
}

bool CDGmapDlg::on_ok() {
  m_dIntervalX = *number(kIntervalX);
  m_dIntervalY = *number(kIntervalY);
  if (base_.input == 1) {
    m_dBaseX = *number(kBaseX);
    m_dBaseY = *number(kBaseY);
  }
  if (!IntervalsFit()) return false;
  return base_.input != 1 || StoreBase();
}
