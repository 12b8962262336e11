/*
 * Runs the dialog for the conditions of the wave computation: wave, water depth, mesh and boundary
 * division. The constructor lays out the fields; the caller fills the members and calls Open,
 * which shows them. From then on TakeAllFields copies the texts back into the members, and cal_hl4
 * and RecountMesh go on only when it succeeds: the first finds the recommended pitch and division
 * length from the wavelength, the second fits the mesh counts to a new pitch, starting from the
 * last pitch and counts kept in members. OK takes the fields once more and then checks the values
 * against their limits.
 */
#include "app/core/sys_keisan_dialog.h"

#include <cmath>
#include <memory>
#include <optional>

#include "app/core/dialog_exchange.h"
#include "computation/area_node_bound.h"
#include "computation/evaluation_limit.h"
#include "computation/results/dialog_numbers.h"
#include "display/compass_card.h"
#include "model/numbers/rounding.h"
#include "model/numbers/wave_formulas.h"
#include "model/numbers/whole_numbers.h"

namespace {

using platform::Field;
using platform::FieldKind;

constexpr char kCaption[] = "計算条件";
constexpr int kWaveGroup = 1;
// The upper bound of the direction and frequency division counts, used by both the field exchange
// and on_close_box, which have to agree.
constexpr int kMaxDivisions = 30;
constexpr int kFirstStaticLabel = 2000;

// A double as the framework shows it: up to 15 significant digits.
std::string framework_double(double value) { return printed_value("%.15g", value); }

Field whole_field(int id) { return number_field_of(id, 0); }

// The fields that are disabled for regular waves and enabled for irregular
// ones; the regular ratio is the reverse.
constexpr int kIrregularOnly[] = {CSys_Keisan::kDirDivisions, CSys_Keisan::kSmax,           CSys_Keisan::kSpreadRight,
                                  CSys_Keisan::kSpreadLeft,   CSys_Keisan::kFreqDivisions, CSys_Keisan::kDivRatioIrregular};

enum class WaveTypes { Both, Regular, Irregular };

// One row of the check on OK: the value as stored in the member, its range, whether it is a whole
// number, and the wave type for which its field is open to input.
struct ValueLimit {
  int id;
  double value;
  ExchangeRange range;
  bool whole;
  WaveTypes applies;
};

// The smallest value each field shows (its decimals) up to a bound far
// beyond any harbour, so that the message names a range.
constexpr double kMaxWaveHeight = 99.99;
constexpr double kMaxPeriod = 999.99;
constexpr double kMaxMeshPitch = 99999.9;
constexpr int kMaxDivisionRatio = 999;

}  // namespace

CSys_Keisan::CSys_Keisan(platform::Prompt& prompt) : DialogModel(prompt, kCaption) {
  // Labels and group boxes without a control id of their own get one here,
  // so that the renderer can tell them apart.
  int label = kFirstStaticLabel;
  int row = 0;
  // Puts a label and its field side by side but leaves row alone, so that more can be added to the
  // same row, as happens after the mesh pitch; hence the ++row that follows a call.
  auto pair = [this, &row, &label](const char* text, Field f, int column = 0) {
    add(Field::label(label++, text), {0, row, column});
    add(std::move(f), {0, row, column + 1});
  };
  add(Field::of(label++, FieldKind::Group, "計算方法"), {0, row, 0});
  add(Field::radio(kRegular, "規則波", kWaveGroup), {0, row, 1});
  add(Field::radio(kIrregular, "不規則波", kWaveGroup), {0, row, 2});
  ++row;
  add(Field::of(label++, FieldKind::Group, "共通条件"), {0, row++, 0});
  pair("入射波高値（ｍ）", number_field_of(kWaveHeight, 2)), ++row;
  pair("入射波周期（秒）", number_field_of(kPeriod, 2)), ++row;
  // The compass card beside the depth and angle fields (four rows).
  add(Field::image(kCompassPicture), {0, row, 2, 4, 2}).picture =
      std::make_shared<const platform::PixelImage>(compass_card_picture());
  add(Field::label(1100, "設計潮位（ｍ）"), {0, row, 0});
  add(number_field_of(kTideLevel, 2), {0, row++, 1});
  add(Field::label(kGroundLabel, "最浅地盤高（ｍ）"), {0, row, 0});
  add(number_field_of(kGroundHeight, 2), {0, row++, 1});
  pair("入射角（度）", number_field_of(kIncidentAngle, 1)), ++row;
  pair("磁北の角度（度）", number_field_of(kNorthAngle, 1)), ++row;
  add(Field::label(label++, "入射角、磁北の角度：X軸よりY軸方向への角度を入力"), {0, row++, 0, 1, 4});
  pair("16方位表記", Field::edit(kDirection16, "")), ++row;
  add(Field::of(label++, FieldKind::Group, "不規則波"), {0, row++, 0});
  pair("方向分布関数の分割数（方向分割）", whole_field(kDirDivisions)), ++row;
  pair("方向集中度パラメータ", whole_field(kSmax)), ++row;
  pair("入射方向より右方向の成分波の広がり（度）", number_field_of(kSpreadRight, 1)), ++row;
  pair("入射方向より左方向の成分波の広がり（度）", number_field_of(kSpreadLeft, 1)), ++row;
  pair("周波数スペクトルの分割数（周期分割数）", number_field_of(kFreqDivisions, 1)), ++row;
  add(Field::of(label++, FieldKind::Group, "計算領域"), {0, row++, 0});
  pair("メッシュピッチ（ｍ）", number_field_of(kMeshPitch, 1));
  // Shares the row of the pitch, so that it reads as pitch ≦ recommended value. The field on the
  // right is disabled because cal_hl4 computes it.
  add(Field::label(label++, "≦"), {0, row, 2});
  add(number_field_of(kRecommendedPitch, 1), {0, row++, 3}).enabled = false;
  add(Field::label(1092, "推奨値(1/4波長)"), {0, row, 3});
  add(Field::label(label++, "※メッシュピッチはできるだけ推奨値以下として下さい。"), {0, row++, 0, 1, 3});
  pair("メッシュ数（横）", whole_field(kMeshCountX)), ++row;
  pair("メッシュ数（縦）", whole_field(kMeshCountY)), ++row;
  pair("領域原点（X）", number_field_of(kOriginX, 3)), ++row;
  pair("領域原点（Y）", number_field_of(kOriginY, 3)), ++row;
  add(Field::of(label++, FieldKind::Group, "境界分割率"), {0, row++, 0});
  pair("規則波境界分割率　1/？　　　（通常：１/8）", whole_field(kDivRatioRegular)), ++row;
  pair("不規則波境界分割率　1/？　　（通常：1/4）", whole_field(kDivRatioIrregular)), ++row;
  pair("分割波長(m)", number_field_of(kDivisionLength, 2));
  field(kDivisionLength).enabled = false;
  ++row;
  add(Field::button(platform::kIdOk, "OK"), {0, row, 2});
  add(Field::button(platform::kIdCancel, "ｷｬﾝｾﾙ"), {0, row, 3});
}

// Gives the member behind a field with a decimal number, and null for other ids. The callers
// dereference the result untested, so an id added to their lists needs a case here first.
double* CSys_Keisan::DoubleMember(int id) {
  switch (id) {
    case kWaveHeight: return &m_dWaveHeight;
    case kPeriod: return &m_dPeriod;
    case kTideLevel: return &m_dTideLevel;
    case kGroundHeight: return &m_dGroundHeight;
    case kIncidentAngle: return &m_dIncidentAngle;
    case kNorthAngle: return &m_dNorthAngle;
    case kSpreadRight: return &m_dSpreadRight;
    case kSpreadLeft: return &m_dSpreadLeft;
    case kFreqDivisions: return &m_dFreqDivisions;
    case kMeshPitch: return &m_dMeshPitch;
    case kOriginX: return &m_dOriginX;
    case kOriginY: return &m_dOriginY;
    default: return nullptr;
  }
}

// Overwrites the texts with the members, so input not yet taken by TakeAllFields would be lost. A
// wave type other than 0 or 1 leaves both buttons unchecked.
void CSys_Keisan::ShowFields() {
  field(kRegular).checked = m_nWaveType == 0;
  field(kIrregular).checked = m_nWaveType == 1;
  for (int id : {kWaveHeight, kPeriod, kTideLevel, kGroundHeight}) field(id).text = shown_number(*DoubleMember(id), 2);
  for (int id : {kIncidentAngle, kNorthAngle, kSpreadRight, kSpreadLeft, kMeshPitch})
    field(id).text = shown_number(*DoubleMember(id), 1);
  field(kOriginX).text = printed_value("%.3f", m_dOriginX);
  field(kOriginY).text = printed_value("%.3f", m_dOriginY);
  // %.15g drops trailing zeros, so a count of 10 shows as 10 although the member is a double.
  field(kFreqDivisions).text = framework_double(m_dFreqDivisions);
  field(kDirection16).text = m_strDirection16;
  const std::pair<int, int> whole[] = {{kDirDivisions, m_nDirDivisions},         {kSmax, m_nSmax},
                                       {kMeshCountX, m_nMeshCountX},             {kMeshCountY, m_nMeshCountY},
                                       {kDivRatioRegular, m_nDivRatioRegular},   {kDivRatioIrregular, m_nDivRatioIrregular}};
  for (const auto& [id, value] : whole) field(id).text = std::to_string(value);
}

// ShowFields has to come before cal_hl4, which reads the fields back into the members: fields not
// yet filled would replace the caller's values. The last pitch and counts set here are the base
// for the first RecountMesh.
void CSys_Keisan::Open() {
  field(kRecommendedPitch).text = shown_number(m_dRecommendedPitch, 1);
  // Stands until cal_hl4 replaces it, and remains when that returns early for a negative depth.
  field(kDivisionLength).text = shown_number(0.0, 2);
  ShowFields();
  m_dLastPitch = m_dMeshPitch;
  m_dLastCountX = m_nMeshCountX;
  m_dLastCountY = m_nMeshCountY;
  cal_hl4();
  EnableByWaveType();
  field(kGroundLabel).text = "最浅地盤高（ｍ）";
  changed();
}

// Of the decimal fields, the frequency division alone is held to a range here, 0 to 30. The limits
// on wave height, period and pitch wait for CheckUsableValues, so they do not hold up a
// half-filled dialog.
bool CSys_Keisan::TakeField(int id, double& member) {
  return exchange_double(*this, prompt(), id, member, id == kFreqDivisions ? range_between(0, kMaxDivisions) : ExchangeRange{});
}

bool CSys_Keisan::TakeField(int id, int& member) {
  return exchange_int(*this, prompt(), id, member, id == kDirDivisions ? range_between(0, kMaxDivisions) : ExchangeRange{});
}

// Carries the dialog into the members in a fixed order and stops at the first field that fails.
// Members before it then have their new values and those after it the old ones, so a caller must
// not compute from them after false.
bool CSys_Keisan::TakeAllFields() {
  if (field(kRegular).checked) m_nWaveType = 0;
  if (field(kIrregular).checked) m_nWaveType = 1;
  m_strDirection16 = field(kDirection16).text;
  for (int id : {kWaveHeight, kPeriod, kTideLevel, kGroundHeight, kIncidentAngle, kNorthAngle, kMeshPitch,
                 kSpreadRight, kSpreadLeft, kFreqDivisions, kOriginX, kOriginY}) {
    if (!TakeField(id, *DoubleMember(id))) return false;
  }
  const std::pair<int, int*> whole[] = {{kDirDivisions, &m_nDirDivisions},       {kSmax, &m_nSmax},
                                        {kDivRatioIrregular, &m_nDivRatioIrregular}, {kMeshCountX, &m_nMeshCountX},
                                        {kMeshCountY, &m_nMeshCountY},           {kDivRatioRegular, &m_nDivRatioRegular}};
  for (const auto& [id, member] : whole) {
    if (!TakeField(id, *member)) return false;
  }
  return true;
}

// Derives the recommended pitch and the division length. A wavelength of 40 m gives a pitch of 40
// / 4 = 10.0; a regular ratio of 8 gives a division length of 40 / 8 * 0.96 = 4.80, an irregular
// ratio of 4 gives 9.60. When a field does not pass, the results shown before stay.
void CSys_Keisan::cal_hl4() {
  if (!TakeAllFields()) return;
  // Without a period above zero, or for irregular waves without a
  // frequency division, there is no wavelength to derive anything from.
  const int freqDivisions = truncated_int(m_dFreqDivisions);
  // Written as a negated comparison so that a period that is not a number is caught too.
  if (!(m_dPeriod > 0.0) || (m_nWaveType == 1 && freqDivisions < 1)) {
    m_dRecommendedPitch = 0.0;
    field(kRecommendedPitch).text.clear();
    field(kDivisionLength).text.clear();
    return;
  }
  double period = m_dPeriod;
  // period is passed by address, so for irregular waves the wavelength below comes from what
  // cal_wt leaves there, not directly from the typed period.
  if (m_nWaveType == 1) cal_wt(freqDivisions, m_dPeriod, &period);
  const double depth = m_dTideLevel - m_dGroundHeight;
  // A negative depth has no wavelength: the values shown before stay, and on_ok refuses the depth
  // with a message.
  if (depth < 0.0) return;
  const double length = cal_hlen(period, depth);
  double pitch = 0.0;
  double division = 0.0;
  // A wavelength below 0.0001 leaves both results at zero; a ratio of 0, which cannot divide,
  // leaves just the division length there.
  if (length >= 0.0001) {
    pitch = ymarume(length / 4.0, 1);
    const int ratio = m_nWaveType == 1 ? m_nDivRatioIrregular : m_nDivRatioRegular;
    if (ratio != 0) division = ymarume(length / ratio * 0.96, 2);
  }
  m_dRecommendedPitch = pitch;
  field(kRecommendedPitch).text = printed_value("%.1f", pitch);
  field(kDivisionLength).text = printed_value("%.2f", division);
}

// Keeps the extent of the area when the pitch changes. The extent is (count - 1) * pitch, as n
// points enclose n - 1 steps: 101 points at 2.0 m span 200 m. At 3.0 m that is 66.67 steps; with
// 0.9 added and the fraction cut it becomes 67, so 68 points.
void CSys_Keisan::RecountMesh() {
  if (!TakeAllFields()) return;
  // A pitch of zero or below leaves no extent to keep: the counts stay.
  if (!(m_dMeshPitch > 0.0)) return;
  auto recount = [this](double lastCount) {
    // Adding 0.9 before the cut rounds up a rest of a tenth of a step or more and drops a smaller
    // one, so a tiny floating-point error does not add a point.
    const double count = std::trunc((lastCount - 1.0) * m_dLastPitch / m_dMeshPitch + 0.9) + 1.0;
    // Converting a double outside the range of int is undefined, so such a count becomes 0, which
    // is below the minimum of 1 that CheckUsableValues asks for.
    return std::isfinite(count) && std::fabs(count) < 2147483647.0 ? static_cast<int>(count) : 0;
  };
  m_nMeshCountX = recount(m_dLastCountX);
  m_nMeshCountY = recount(m_dLastCountY);
  field(kMeshCountX).text = std::to_string(m_nMeshCountX);
  field(kMeshCountY).text = std::to_string(m_nMeshCountY);
  // number has a value here, since TakeAllFields has just read the same field.
  const double shown = *number(kMeshPitch);
  field(kMeshPitch).text = printed_value("%.1f", shown);
  // The new pitch and counts become the base for the next change. Leaving the field again at 3.0
  // gives 67 * 3 / 3 + 0.9, cut to 67, and thus 68 points as before.
  m_dLastPitch = shown;
  m_dLastCountX = m_nMeshCountX;
  m_dLastCountY = m_nMeshCountY;
}

// Reads the member, not the radio buttons, so m_nWaveType must be up to date; a value other than 1
// counts as regular.
void CSys_Keisan::EnableByWaveType() {
  const bool irregular = m_nWaveType == 1;
  for (int id : kIrregularOnly) field(id).enabled = irregular;
  field(kDivRatioRegular).enabled = !irregular;
}

// Rounds a single field without the checks of TakeAllFields: a text that is no number stays as
// typed, without a message here. The text gets one decimal unless decimals is 2, so callers should
// pass 1 or 2.
void CSys_Keisan::RoundField(int id, double& member, int decimals) {
  const std::optional<double> value = number(id);
  if (!value) return;
  member = ymarume(*value, decimals);
  field(id).text = printed_value(decimals == 2 ? "%.2f" : "%.1f", member);
}

void CSys_Keisan::on_focus_lost(int id) {
  switch (id) {
    case kPeriod:
    case kTideLevel:
    case kGroundHeight:
      // Works with the value as typed; RoundField then brings text and member to two decimals.
      cal_hl4();
      RoundField(id, *DoubleMember(id), 2);
      break;
    case kWaveHeight:
      RoundField(id, m_dWaveHeight, 2);
      break;
    case kIncidentAngle:
    case kNorthAngle:
    case kSpreadRight:
    case kSpreadLeft:
      RoundField(id, *DoubleMember(id), 1);
      break;
    case kDirDivisions:
      TakeAllFields();
      break;
    case kFreqDivisions:
    case kDivRatioRegular:
    case kDivRatioIrregular:
      cal_hl4();
      break;
    case kMeshPitch:
      RecountMesh();
      break;
    case kMeshCountX:
    case kMeshCountY:
      // A count typed by hand replaces the base of RecountMesh for its direction, so a later
      // change of pitch keeps the extent that this count gives.
      if (TakeAllFields()) (id == kMeshCountX ? m_dLastCountX : m_dLastCountY) = std::trunc(*number(id));
      break;
    case kOriginX:
    case kOriginY:
      // Rewrites just the text; the member follows at the next TakeAllFields.
      if (const std::optional<double> value = number(id)) field(id).text = printed_value("%.3f", *value);
      break;
    default:
      break;
  }
}

void CSys_Keisan::on_text_changed(int id) {
  if (id != kDirDivisions && id != kFreqDivisions) return;
  // A text still being started (nothing, a sign, a point) is no number
  // yet: it is reported only when the field is left or on OK.
  if (field(id).text.find_first_not_of("+-. ") == std::string::npos) return;
  // Called for its message, so the result is not used: 31 in either field is reported while
  // typing.
  TakeAllFields();
}

// Within cal_hl4 the type is read from the radio buttons; the clicked id then settles it.
// EnableByWaveType comes last because it depends on that member.
void CSys_Keisan::on_click(int id) {
  if (id != kRegular && id != kIrregular) return;
  cal_hl4();
  m_nWaveType = id == kIrregular ? 1 : 0;
  EnableByWaveType();
}

// The checks read members, so TakeAllFields has to come first to bring them up to date with the
// texts.
bool CSys_Keisan::on_ok() {
  if (!TakeAllFields()) return false;
  if (!CheckUsableValues()) return false;
  if (m_dTideLevel - m_dGroundHeight < 0.0) {
    prompt().tell("計算水深(設計潮位－地盤高)は正数となるように指定して下さい。", caption(),
                  platform::Icon::Exclamation);
    return false;
  }
  return true;
}

// Looks at the members as last stored, not at the texts, and answers false while either division
// count is above 30.
bool CSys_Keisan::on_close_box() {
  return !(m_nDirDivisions > kMaxDivisions || m_dFreqDivisions > kMaxDivisions);
}

// Judges the stored members, so TakeAllFields must have succeeded before. The rows are tested in
// table order, and the first value out of range ends the check.
bool CSys_Keisan::CheckUsableValues() {
  using K = CSys_Keisan;
  CSys_Keisan& dialog = *this;
  const ValueLimit limits[] = {
      {K::kWaveHeight, dialog.m_dWaveHeight, range_between(0.01, kMaxWaveHeight), false, WaveTypes::Both},
      {K::kPeriod, dialog.m_dPeriod, range_between(0.01, kMaxPeriod), false, WaveTypes::Both},
      {K::kMeshPitch, dialog.m_dMeshPitch, range_between(0.1, kMaxMeshPitch), false, WaveTypes::Both},
      {K::kMeshCountX, double(dialog.m_nMeshCountX), range_between(1, kMaxEvaluationPoints), true, WaveTypes::Both},
      {K::kMeshCountY, double(dialog.m_nMeshCountY), range_between(1, kMaxEvaluationPoints), true, WaveTypes::Both},
      {K::kDivRatioRegular, double(dialog.m_nDivRatioRegular), range_between(1, kMaxDivisionRatio), true,
       WaveTypes::Regular},
      {K::kDivRatioIrregular, double(dialog.m_nDivRatioIrregular), range_between(1, kMaxDivisionRatio), true,
       WaveTypes::Irregular},
  };
  const WaveTypes inForce = dialog.m_nWaveType == 1 ? WaveTypes::Irregular : WaveTypes::Regular;
  // Counts of -1 in both directions say that no area is set yet; the
  // computation refuses that itself, and the wave conditions may be set first.
  const bool noArea = dialog.m_nMeshCountX == -1 && dialog.m_nMeshCountY == -1;
  for (const ValueLimit& limit : limits) {
    // A single count of -1 is not excused: noArea needs both, otherwise both counts are checked.
    if (noArea && (limit.id == K::kMeshCountX || limit.id == K::kMeshCountY)) continue;
    // A field of the other wave type is disabled: it cannot be mended, so
    // it is not held against the user.
    if (limit.applies != WaveTypes::Both && limit.applies != inForce) continue;
    if (!check_range(dialog, prompt(), limit.id, limit.value, limit.range, limit.whole)) return false;
  }
  // The same bound on the whole area as the drag of the area tool.
  if (!noArea && !area_within_bound(dialog.m_nMeshCountX, dialog.m_nMeshCountY)) {
    prompt().tell(kAreaTooLargeText, caption(), platform::Icon::Exclamation);
    // The bound concerns two fields together; the focus goes to the horizontal count.
    request_focus(K::kMeshCountX);
    return false;
  }
  return true;
}
