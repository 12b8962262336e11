/*
 * Builds the form once, then moves values between three places: the fields on screen, the public
 * members and the default record behind defaults_. The caller fills the members and calls Open(),
 * which writes them into the fields; TakeAllFields() brings them back with checks when the user
 * accepts, leaves a text height or presses one of the two default buttons. OnSetini() and
 * OnRetini() go through the members as well, so fields and defaults never exchange values
 * directly. Because the checks stop at the first failing field, a refused pass can leave some
 * members new and others old.
 */
#include "app/core/sys_zumen_dialog.h"

#include <optional>
#include <utility>

#include "app/core/dialog_exchange.h"
#include "computation/results/dialog_numbers.h"
#include "model/numbers/rounding.h"
#include "model/numbers/whole_numbers.h"
#include "model/plan/vorn_inf.h"
#include "platform/text.h"

namespace {

using platform::Field;
using platform::FieldKind;

// Captions that no code addresses get running ids from here up. The largest id in the class's enum
// is 1111, so the two ranges stay apart as long as new control ids are kept below 2000.
constexpr int kFirstStaticLabel = 2000;
constexpr int kMaxRotation = 359;
enum RadioGroup { kKindGroup = 1, kAverageGroup, kColourRadios, kDepthRadios };

// In these four tables the position of a radio is the number kept in the member: m_nAverageMethod
// 2 is kAverageRms. Changing the order changes the meaning of values already stored.
constexpr int kKindRadios[] = {CSys_Zumen::kKindDiffraction, CSys_Zumen::kKindWaveHeight};
constexpr int kAverageRadios[] = {CSys_Zumen::kAverageNone, CSys_Zumen::kAverageMean, CSys_Zumen::kAverageRms};
constexpr int kColourChoice[] = {CSys_Zumen::kColourBlack, CSys_Zumen::kColourWhite};
constexpr int kDepthChoice[] = {CSys_Zumen::kDepthOff, CSys_Zumen::kDepthOn};

// The names are listed in the order of their numbers, so the index chosen in the combo box is
// itself the paper size and needs no conversion.
std::vector<std::string> paper_names() {
  std::vector<std::string> names;
  for (int size = 0; size < kPaperSizeCount; ++size) names.emplace_back(paper_name(size));
  return names;
}

}  // namespace

CSys_Zumen::CSys_Zumen(platform::Prompt& prompt, CVorn_Inf& defaults)
    : DialogModel(prompt, "図面設定"), defaults_(defaults) {
  // The helpers hold this counter by reference, so each caption and group takes the next id in the
  // order of creation.
  int label = kFirstStaticLabel;
  // Controls that share a line use the same row, and the last one on the line advances it with
  // row++. The title caption and its edit both land on row 0, for example, and the following group
  // on row 1. A control added at the end of a line must take over the increment.
  int row = 0;
  auto text = [this, &label](const char* t, int r, int c) { add(Field::label(label++, t), {0, r, c}); };
  auto group = [this, &label](const char* t, int r) { add(Field::of(label++, FieldKind::Group, t), {0, r, 0, 1, 4}); };
  auto check = [this](int id, const char* t, int r, int c) { add(Field::check(id, t), {0, r, c}); };
  auto radio = [this](int id, const char* t, int g, int r, int c) { add(Field::radio(id, t, g), {0, r, c}); };
  auto number = [this](int id, int r, int c, int decimals = 0) { add(number_field_of(id, decimals), {0, r, c}); };

  text("タイトル", row, 0);
  add(Field::edit(kTitle, ""), {0, row++, 1, 1, 3});
  group("図面枠", row++);
  text("枠サイズ", row, 0);
  add(Field::choice(kPaperSize, FieldKind::Combo, paper_names(), -1), {0, row, 1});
  add(Field::choice(kOrientation, FieldKind::Combo, {"よこ", "たて"}, -1), {0, row++, 2});
  text("作図スケール", row, 0);
  text("１/", row, 1);
  number(kScale, row++, 2);
  text("余白（mm）", row, 0);
  text("上", row, 1);
  number(kMarginTop, row++, 2);
  text("下", row, 1);
  number(kMarginBottom, row++, 2);
  text("右", row, 1);
  number(kMarginRight, row++, 2);
  text("左", row, 1);
  number(kMarginLeft, row++, 2);
  text("画面回転角（度）", row, 0);
  number(kRotation, row++, 2);
  text("中心座標", row, 0);
  text("Ｘ", row, 1);
  number(kFrameX, row++, 2, 3);
  text("Ｙ", row, 1);
  number(kFrameY, row++, 2, 3);
  group("文字サイズ", row++);
  text("平均値（mm）", row, 0);
  number(kTextAverage, row, 1, 1);
  text("コンター値（mm）", row, 2);
  number(kTextContour, row++, 3, 1);
  text("デジタルマップ値（mm）", row, 0);
  number(kTextDigital, row, 1, 1);
  // This caption has an id of its own instead of a running one, so it can be reached through
  // field().
  add(Field::label(kDepthLabel, "水深値（mm）"), {0, row, 2});
  number(kTextDepth, row++, 3, 1);
  group("作図する値", row++);
  radio(kKindDiffraction, "回折係数値", kKindGroup, row, 0);
  radio(kKindWaveHeight, "実波高値", kKindGroup, row++, 1);
  group("図面情報", row++);
  check(kDrawTitle, "タイトル", row, 0);
  check(kDrawFileName, "データファイル名", row, 1);
  check(kReflectance, "反射率", row++, 2);
  group("作図図面", row++);
  check(kContour, "コンター図", row, 0);
  check(kDigitalMap, "デジタルマップ図", row, 1);
  check(kColorMap, "カラーコンター図", row, 2);
  check(kTerrainMap, "地形図(水深境界線)", row++, 3);
  // The two group boxes with ids of their own are enabled and disabled together with the radios
  // inside them.
  add(Field::of(kColourGroup, FieldKind::Group, "コンター線表示色"), {0, row++, 0, 1, 2});
  radio(kColourBlack, "黒色", kColourRadios, row, 0);
  radio(kColourWhite, "白色", kColourRadios, row++, 1);
  add(Field::of(kDepthGroup, FieldKind::Group, "水深表示"), {0, row++, 0, 1, 2});
  radio(kDepthOff, "しない", kDepthRadios, row, 0);
  radio(kDepthOn, "する", kDepthRadios, row++, 1);
  group("平均値計算方法", row++);
  radio(kAverageNone, "計算しない", kAverageGroup, row, 0);
  radio(kAverageMean, "(KD1+KD2+ +KDn)/n", kAverageGroup, row, 1);
  radio(kAverageRms, "SQRT((KD1*KD1+ +KDn*KDn)/n)", kAverageGroup, row++, 2);
  group("同一点とみなす許容誤差", row++);
  text("マウス（ピクセル）", row, 0);
  number(kMouseTolerance, row, 1);
  text("タブレット（mm）", row, 2);
  number(kTabletTolerance, row++, 3);
  add(Field::button(kSetDefaults, "初期値に設定"), {0, row, 0});
  add(Field::button(kLoadDefaults, "初期値に戻す"), {0, row, 1});
  add(Field::button(platform::kIdOk, "OK"), {0, row, 2});
  add(Field::button(platform::kIdCancel, "ｷｬﾝｾﾙ"), {0, row, 3});
}

// Gives the member behind a text height field, and null for any other id. on_focus_lost() uses the
// null as its test for the field type, while the loops over the four known ids dereference the
// result directly.
double* CSys_Zumen::TextHeight(int id) {
  switch (id) {
    case kTextAverage: return &m_dTextAverage;
    case kTextContour: return &m_dTextContour;
    case kTextDigital: return &m_dTextDigital;
    case kTextDepth: return &m_dTextDepth;
    default: return nullptr;
  }
}

void CSys_Zumen::FillFields() {
  field(kTitle).text = m_strTitle;
  // A number outside the list is shown as no selection (-1), and the next TakeAllFields() then
  // stores that -1 in the member.
  field(kPaperSize).selection = m_nPaperSize >= 0 && m_nPaperSize < kPaperSizeCount ? m_nPaperSize : -1;
  field(kOrientation).selection = m_nOrientation == 0 || m_nOrientation == 1 ? m_nOrientation : -1;
  const std::pair<int, int> whole[] = {{kScale, m_nScale},
                                       {kMarginTop, m_nMarginTop},
                                       {kMarginBottom, m_nMarginBottom},
                                       {kMarginRight, m_nMarginRight},
                                       {kMarginLeft, m_nMarginLeft},
                                       {kMouseTolerance, m_nMouseTolerance},
                                       {kTabletTolerance, m_nTabletTolerance},
                                       {kRotation, m_nRotation}};
  for (const auto& [id, value] : whole) field(id).text = std::to_string(value);
  // Fifteen significant digits show a value such as 0.1 without binary noise; the fixed decimals
  // are applied in a separate step.
  for (int id : {kTextAverage, kTextContour, kTextDigital, kTextDepth}) field(id).text = printed_value("%.15g", *TextHeight(id));
  field(kFrameX).text = printed_value("%.15g", m_dFrameX);
  field(kFrameY).text = printed_value("%.15g", m_dFrameY);
  // Checks the radio whose position equals the member and clears the others. A member of -1
  // matches no position and leaves the whole group unchecked.
  auto set_radios = [this](const auto& ids, int chosen) {
    for (std::size_t k = 0; k < std::size(ids); ++k) field(ids[k]).checked = chosen == static_cast<int>(k);
  };
  set_radios(kKindRadios, m_nResultKind);
  set_radios(kAverageRadios, m_nAverageMethod);
  set_radios(kColourChoice, m_nContourColour);
  set_radios(kDepthChoice, m_nDepthDisplay);
  const std::pair<int, int> checks[] = {{kDrawTitle, m_bTitle},     {kDrawFileName, m_bFileName},
                                        {kContour, m_bContour},     {kDigitalMap, m_bDigitalMap},
                                        {kColorMap, m_bColorMap},   {kTerrainMap, m_bTerrainMap},
                                        {kReflectance, m_bReflectance}};
  for (const auto& [id, value] : checks) field(id).checked = value != 0;
}

// Only the text is shortened here. A height of 2.54 shows as 2.5 while the member keeps 2.54 until
// the fields are next taken.
void CSys_Zumen::ShowTextHeights() {
  for (int id : {kTextAverage, kTextContour, kTextDigital, kTextDepth}) field(id).text = printed_value("%.1f", *TextHeight(id));
}

// Reads the check box and not m_bColorMap, because the member follows only at the next
// TakeAllFields().
void CSys_Zumen::EnableColourChoice() {
  const bool on = field(kColorMap).checked;
  for (int id : {kColourBlack, kColourWhite, kColourGroup}) field(id).enabled = on;
}

void CSys_Zumen::EnableDepthChoice() {
  const bool on = field(kTerrainMap).checked;
  for (int id : {kDepthOff, kDepthOn, kDepthGroup}) field(id).enabled = on;
}

// The fields must be filled first: the later steps reformat their text and read their check boxes.
void CSys_Zumen::Open() {
  FillFields();
  ShowTextHeights();
  for (int id : {kFrameX, kFrameY}) {
    if (const std::optional<double> value = number(id)) field(id).text = printed_value("%.3f", *value);
  }
  EnableDepthChoice();
  EnableColourChoice();
  changed();
}

// Members are stored one by one as their fields pass, without rollback. The order of the steps
// also decides which message the user sees when several fields are wrong.
bool CSys_Zumen::TakeAllFields() {
  m_nPaperSize = field(kPaperSize).selection;
  m_nOrientation = field(kOrientation).selection;
  m_strTitle = field(kTitle).text;
  const std::pair<int, int*> whole[] = {{kScale, &m_nScale},
                                        {kMarginTop, &m_nMarginTop},
                                        {kMarginBottom, &m_nMarginBottom},
                                        {kMarginRight, &m_nMarginRight},
                                        {kMarginLeft, &m_nMarginLeft},
                                        {kMouseTolerance, &m_nMouseTolerance},
                                        {kTabletTolerance, &m_nTabletTolerance}};
  for (const auto& [id, member] : whole) {
    if (!exchange_int(*this, prompt(), id, *member)) return false;
  }
  // The rotation is the only whole number here that is given a range: 0 to 359 degrees, so a full
  // turn is entered as 0.
  if (!exchange_int(*this, prompt(), kRotation, m_nRotation, range_between(0, kMaxRotation))) return false;
  for (int id : {kTextAverage, kTextContour, kTextDigital}) {
    if (!exchange_double(*this, prompt(), id, *TextHeight(id))) return false;
  }
  // When no radio of a group is checked the member keeps its value, so an initial -1 survives.
  auto radios = [this](const auto& ids, int& member) {
    for (std::size_t k = 0; k < std::size(ids); ++k)
      if (field(ids[k]).checked) member = static_cast<int>(k);
  };
  radios(kKindRadios, m_nResultKind);
  radios(kAverageRadios, m_nAverageMethod);
  radios(kColourChoice, m_nContourColour);
  radios(kDepthChoice, m_nDepthDisplay);
  const std::pair<int, int*> checks[] = {{kDrawTitle, &m_bTitle},     {kDrawFileName, &m_bFileName},
                                         {kContour, &m_bContour},     {kDigitalMap, &m_bDigitalMap},
                                         {kColorMap, &m_bColorMap},   {kTerrainMap, &m_bTerrainMap},
                                         {kReflectance, &m_bReflectance}};
  for (const auto& [id, member] : checks) *member = field(id).checked ? 1 : 0;
  // These three come after the radios and check boxes, which are therefore already stored if one
  // of them fails. The && chain stops at the first failure, so only one message appears.
  return exchange_double(*this, prompt(), kTextDepth, m_dTextDepth) &&
         exchange_double(*this, prompt(), kFrameX, m_dFrameX) && exchange_double(*this, prompt(), kFrameY, m_dFrameY);
}

// Leaving a text height takes the whole form, so a wrong entry in another field can stop the
// rounding here. The frame coordinates are merely rewritten with three decimals if they parse;
// their members wait for the next full pass.
void CSys_Zumen::on_focus_lost(int id) {
  if (double* member = TextHeight(id)) {
    if (!TakeAllFields()) return;
    *member = ymarume(*member, 1);
    field(id).text = printed_value("%.1f", *member);
  } else if (id == kFrameX || id == kFrameY) {
    if (const std::optional<double> value = number(id)) field(id).text = printed_value("%.3f", *value);
  }
}

// The enabling reads the check box itself, so the field must already hold its new state when the
// click arrives.
void CSys_Zumen::on_click(int id) {
  if (id == kColorMap) EnableColourChoice();
  if (id == kTerrainMap) EnableDepthChoice();
  if (id == kSetDefaults) OnSetini();
  if (id == kLoadDefaults) OnRetini();
}

// The form is taken first, so a failing field leaves the defaults untouched. Title text, scale,
// rotation, frame centre, the value drawn and the choice of maps are not part of the defaults.
void CSys_Zumen::OnSetini() {
  if (!TakeAllFields()) return;
  CVorn_Inf& d = defaults_;
  d.m_nPaperSize = m_nPaperSize;
  d.m_nPaperDir = m_nOrientation;
  d.m_nMarginTop = m_nMarginTop;
  d.m_nMarginBottom = m_nMarginBottom;
  d.m_nMarginRight = m_nMarginRight;
  d.m_nMarginLeft = m_nMarginLeft;
  d.m_dAveTextSize = m_dTextAverage;
  d.m_dContTextSize = m_dTextContour;
  d.m_dDigiTextSize = m_dTextDigital;
  d.m_dDepthTextSize = m_dTextDepth;
  d.m_nMouseTol = m_nMouseTolerance;
  d.m_dTabletTol = m_nTabletTolerance;
  d.m_nDrawTitle = m_bTitle;
  d.m_nDrawFileName = m_bFileName;
  d.m_nDrawReflect = m_bReflectance;
  d.m_nAveMethod = m_nAverageMethod;
  // Called after the last assignment so that it works with the new paper size, direction and
  // margins.
  d.CalFrameSize();
}

// The fields are taken before loading because FillFields() rewrites all of them from the members;
// without this step a title or scale just typed would be lost. It also means that a wrong entry
// blocks the loading.
void CSys_Zumen::OnRetini() {
  if (!TakeAllFields()) return;
  const CVorn_Inf& d = defaults_;
  m_nPaperSize = d.m_nPaperSize;
  m_nOrientation = d.m_nPaperDir;
  m_nMarginTop = d.m_nMarginTop;
  m_nMarginBottom = d.m_nMarginBottom;
  m_nMarginRight = d.m_nMarginRight;
  m_nMarginLeft = d.m_nMarginLeft;
  m_dTextAverage = d.m_dAveTextSize;
  m_dTextContour = d.m_dContTextSize;
  m_dTextDigital = d.m_dDigiTextSize;
  m_dTextDepth = d.m_dDepthTextSize;
  m_nMouseTolerance = d.m_nMouseTol;
  // The record holds this tolerance as a double but the dialog as an int, so a fraction is
  // dropped: 2.7 becomes 2.
  m_nTabletTolerance = truncated_int(d.m_dTabletTol);
  m_bTitle = d.m_nDrawTitle;
  m_bFileName = d.m_nDrawFileName;
  m_bReflectance = d.m_nDrawReflect;
  m_nAverageMethod = d.m_nAveMethod;
  // The colour-map and terrain-map checks come back as they were just taken, so the enabling of
  // their choices need not be renewed.
  FillFields();
  ShowTextHeights();
}

// A last pass through the checks, so that the members the caller reads match the fields; a failed
// check is returned as false.
bool CSys_Zumen::on_ok() { return TakeAllFields(); }
