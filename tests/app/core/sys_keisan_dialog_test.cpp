/*
 * Exercises the dialog for the computation conditions: what it shows, what it derives and what it
 * refuses. The fixture fills in values that pass, and tests change a few of them before or after
 * Open. Typing through the driver leaves the field, which rounds it, updates the derived pitch and
 * length or recounts the mesh; setting a field's text directly skips that, so the value is first
 * met on OK. Messages must be expected beforehand, and the teardown checks that they were used.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/core/sys_keisan_dialog.h"
#include "computation/area_node_bound.h"
#include "platform/headless/scripted_prompt.h"

namespace {

using K = CSys_Keisan;

constexpr char kCaption[] = "計算条件";

class SysKeisan : public ::testing::Test {
 protected:
  SysKeisan() : dialog_(prompt_), driver_(dialog_) { FillUsableValues(dialog_); }

  // Static, so that the table of refused values can fill a fresh dialog for each case. The depth
  // used is tide level minus ground height, here 5 - (-5) = 10 m.
  static void FillUsableValues(CSys_Keisan& dialog) {
    dialog.m_nWaveType = 0;
    dialog.m_dWaveHeight = 1.0;
    dialog.m_dPeriod = 10.0;
    dialog.m_dTideLevel = 5.0;
    dialog.m_dGroundHeight = -5.0;
    dialog.m_dMeshPitch = 2.0;
    dialog.m_nMeshCountX = 101;
    dialog.m_nMeshCountY = 51;
    dialog.m_nDivRatioRegular = 8;
    dialog.m_nDivRatioIrregular = 4;
    dialog.m_dFreqDivisions = 10.0;
    dialog.m_nDirDivisions = 8;
    dialog.m_dOriginX = 100.0;
    dialog.m_dOriginY = -20.5;
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  // Checks the two derived fields together; two empty strings mean that nothing could be derived.
  void expect_derived(const std::string& pitch, const std::string& length) {
    EXPECT_EQ(driver_.shown(K::kRecommendedPitch), pitch);
    EXPECT_EQ(driver_.shown(K::kDivisionLength), length);
  }

  platform::ScriptedPrompt prompt_;
  CSys_Keisan dialog_;
  platform::DialogDriver driver_;
};

TEST_F(SysKeisan, OpensWithTheCaptionTheDecimalsAndTheDerivedValuesOfRegularWaves) {
  dialog_.Open();
  EXPECT_EQ(dialog_.caption(), kCaption);
  EXPECT_EQ(driver_.shown(K::kWaveHeight), "1.00");
  EXPECT_EQ(driver_.shown(K::kPeriod), "10.00");
  EXPECT_EQ(driver_.shown(K::kGroundHeight), "-5.00");
  EXPECT_EQ(driver_.shown(K::kIncidentAngle), "0.0");
  EXPECT_EQ(driver_.shown(K::kMeshPitch), "2.0");
  EXPECT_EQ(driver_.shown(K::kOriginX), "100.000");
  EXPECT_EQ(driver_.shown(K::kOriginY), "-20.500");
  EXPECT_EQ(driver_.shown(K::kFreqDivisions), "10");
  EXPECT_EQ(driver_.shown(K::kMeshCountX), "101");
  EXPECT_EQ(driver_.shown(K::kGroundLabel), "最浅地盤高（ｍ）");
  EXPECT_TRUE(dialog_.field(K::kRegular).checked);
  // L = 92.32 m at T 10 s and depth 10 m, ratio 8.
  expect_derived("23.1", "11.08");
  EXPECT_DOUBLE_EQ(dialog_.m_dRecommendedPitch, 23.1);
  // Open keeps the pitch and the counts as the starting point for a later recount of the mesh.
  EXPECT_DOUBLE_EQ(dialog_.m_dLastPitch, 2.0);
  EXPECT_DOUBLE_EQ(dialog_.m_dLastCountX, 101.0);
  EXPECT_DOUBLE_EQ(dialog_.m_dLastCountY, 51.0);
}

// The compass card beside the angle fields: a picture field with its
// picture, the X axis (red) to the right of the centre and the Y axis
// (blue) above it.
TEST_F(SysKeisan, TheCompassFieldHoldsItsPictureWithBothAxes) {
  const platform::Field& compass = dialog_.field(K::kCompassPicture);
  EXPECT_EQ(compass.kind, platform::FieldKind::Picture);
  ASSERT_TRUE(compass.picture);
  const platform::PixelImage& card = *compass.picture;
  ASSERT_EQ(card.width, 72);
  ASSERT_EQ(card.height, 72);
  const int centre = 36;
  EXPECT_EQ(card.at(centre + 20, centre), (platform::Rgb{200, 0, 0}));
  // Image rows count downward, so above the centre is centre - 20, row 16.
  EXPECT_EQ(card.at(centre, centre - 20), (platform::Rgb{0, 0, 200}));
  EXPECT_EQ(card.at(2, 2), (platform::Rgb{255, 255, 255}));
}

TEST_F(SysKeisan, IrregularWavesUseTheShortestRepresentativePeriod) {
  dialog_.m_nWaveType = 1;
  dialog_.Open();
  // T 3.965 s, L = 24.25 m, ratio 4.
  expect_derived("6.1", "5.82");
}

TEST_F(SysKeisan, TheWaveTypeSwitchesTheFieldsAndTheRatioUsed) {
  dialog_.Open();
  const int irregular_only[] = {K::kDirDivisions, K::kSmax, K::kSpreadRight, K::kSpreadLeft, K::kFreqDivisions,
                                K::kDivRatioIrregular};
  // Fields of irregular waves are disabled while regular waves are chosen; the two ratio fields
  // swap with the type.
  for (int id : irregular_only) EXPECT_FALSE(driver_.enabled(id)) << id;
  EXPECT_TRUE(driver_.enabled(K::kDivRatioRegular));
  driver_.click(K::kIrregular);
  for (int id : irregular_only) EXPECT_TRUE(driver_.enabled(id)) << id;
  EXPECT_FALSE(driver_.enabled(K::kDivRatioRegular));
  EXPECT_EQ(dialog_.m_nWaveType, 1);
  // Nothing was typed: the click alone derives the values anew, with the period and the ratio of
  // irregular waves.
  expect_derived("6.1", "5.82");
  driver_.click(K::kRegular);
  EXPECT_EQ(dialog_.m_nWaveType, 0);
  expect_derived("23.1", "11.08");
}

TEST_F(SysKeisan, RatioZeroAndDepthZeroGiveZeroes) {
  dialog_.Open();
  driver_.type(K::kDivRatioRegular, "0");
  // The ratio affects only the division length; the recommended pitch stays at 23.1.
  expect_derived("23.1", "0.00");
  driver_.type(K::kGroundHeight, "5");
  // Ground height 5 equals the tide level, so the depth is 0. That gives zeroes, not empty fields
  // as a missing period does.
  expect_derived("0.0", "0.00");
  // A depth of exactly 0 passes OK; the ratio must be usable again.
  driver_.type(K::kDivRatioRegular, "8");
  EXPECT_TRUE(driver_.ok());
}

TEST_F(SysKeisan, TheDerivedValuesStayEmptyUntilThereIsAPeriodAndAFrequencyDivision) {
  dialog_.m_dFreqDivisions = 0.0;
  dialog_.Open();
  // Regular waves need no frequency divisions, so the 0 matters only after the switch to irregular
  // waves.
  expect_derived("23.1", "11.08");
  driver_.click(K::kIrregular);
  expect_derived("", "");
  // The member goes back to 0 along with the emptied field, so no old pitch stays behind.
  EXPECT_DOUBLE_EQ(dialog_.m_dRecommendedPitch, 0.0);
  driver_.type(K::kFreqDivisions, "10");
  expect_derived("6.1", "5.82");
  driver_.click(K::kRegular);
  driver_.type(K::kPeriod, "0");
  expect_derived("", "");
  driver_.type(K::kPeriod, "10");
  expect_derived("23.1", "11.08");
}

struct UnusableCase {
  const char* what;
  int waveType;
  int id;
  const char* text;
  const char* message;  // empty: accepted
};

// One table of values at and beyond the limits, each put into an otherwise usable dialog. A ratio
// of 0 is refused only for the wave type that uses it. A count of 99999 is within its own range,
// but with 51 nodes in y it gives 5,099,949 nodes and is refused for the area. Angles have no such
// range: 720 and -1000.5 pass.
TEST_F(SysKeisan, OkRefusesTheValuesAComputationCannotUseWithTheFocusOnTheField) {
  const char kHeight[] = "0.01 から 99.99 の数値を入力してください。";
  const char kPitch[] = "0.1 から 99999.9 の数値を入力してください。";
  const char kCount[] = "1 から 99999 の整数を入力してください。";
  const char kRatio[] = "1 から 999 の整数を入力してください。";
  const UnusableCase cases[] = {
      {"wave height 0", 0, K::kWaveHeight, "0", kHeight},
      {"negative wave height", 1, K::kWaveHeight, "-0.5", kHeight},
      {"period 0", 0, K::kPeriod, "0", "0.01 から 999.99 の数値を入力してください。"},
      {"pitch 0", 0, K::kMeshPitch, "0", kPitch},
      {"negative pitch", 0, K::kMeshPitch, "-2", kPitch},
      {"no node in x", 0, K::kMeshCountX, "0", kCount},
      {"nodes in y past the limit", 0, K::kMeshCountY, "100000", kCount},
      {"regular ratio 0", 0, K::kDivRatioRegular, "0", kRatio},
      {"irregular ratio 0", 1, K::kDivRatioIrregular, "0", kRatio},
      {"irregular ratio 0 for regular waves", 0, K::kDivRatioIrregular, "0", ""},
      {"regular ratio 0 for irregular waves", 1, K::kDivRatioRegular, "0", ""},
      {"nodes at the limit", 0, K::kMeshCountY, "19801", ""},  // 101 x 19801 = 1,999,901 nodes
      {"nodes at the limit of a side, the area past the bound", 0, K::kMeshCountX, "99999", kAreaTooLargeText},
      {"no area in x only", 0, K::kMeshCountX, "-1", kCount},
      {"incident angle of two turns", 0, K::kIncidentAngle, "720", ""},
      {"negative north angle", 0, K::kNorthAngle, "-1000.5", ""},
  };
  for (const UnusableCase& c : cases) {
    CSys_Keisan dialog(prompt_);
    FillUsableValues(dialog);
    dialog.m_nWaveType = c.waveType;
    dialog.Open();
    // Set without leaving the field, so OK is the first to see the text.
    dialog.field(c.id).text = c.text;
    const bool refused = *c.message != '\0';
    if (refused) prompt_.expect(kCaption, c.message, platform::Answer::Ok);
    EXPECT_EQ(dialog.press_ok(), !refused) << c.what;
    // 0 stands for no request, as after an accepted OK.
    EXPECT_EQ(dialog.focus_request(), refused ? c.id : 0) << c.what;
    EXPECT_TRUE(prompt_.expect_all_used()) << c.what << ": " << prompt_.report();
  }
}

TEST_F(SysKeisan, AnAreaNotSetYetPassesSoThatTheWavesCanBeSetFirst) {
  // Both counts at -1 mark an area not set. With -1 in x only, the table above expects a refusal.
  dialog_.m_nMeshCountX = -1;
  dialog_.m_nMeshCountY = -1;
  dialog_.Open();
  EXPECT_TRUE(driver_.ok());
}

TEST_F(SysKeisan, AGoodPitchAfterARefusedOneKeepsTheExtent) {
  dialog_.Open();
  // Leaving the field with 0 brings no message and keeps the last usable pitch, 2 m. The recount
  // to 4 m below therefore starts from 2 and not from 0.
  driver_.type(K::kMeshPitch, "0");
  prompt_.expect(kCaption, "0.1 から 99999.9 の数値を入力してください。", platform::Answer::Ok);
  EXPECT_FALSE(driver_.ok());
  // 101 x 51 nodes at 2 m span 200 x 100 m: 51 x 26 nodes at 4 m.
  driver_.type(K::kMeshPitch, "4");
  EXPECT_EQ(driver_.shown(K::kMeshCountX), "51");
  EXPECT_EQ(driver_.shown(K::kMeshCountY), "26");
  EXPECT_TRUE(driver_.ok());
  EXPECT_EQ(dialog_.m_nMeshCountX, 51);
  EXPECT_DOUBLE_EQ(dialog_.m_dMeshPitch, 4.0);
}

TEST_F(SysKeisan, ANegativeDepthKeepsTheDerivedValuesAndIsRefusedOnOk) {
  dialog_.Open();
  // Enter with the caret still in the ground-height field: the text is
  // taken and refused like a click on OK.
  dialog_.field(K::kGroundHeight).text = "6";
  prompt_.expect(kCaption, "計算水深(設計潮位－地盤高)は正数となるように指定して下さい。", platform::Answer::Ok,
                 platform::Buttons::Ok);
  EXPECT_FALSE(driver_.ok());
  // A depth of 5 - 6 = -1 m yields no new values, so the earlier ones stay on display.
  expect_derived("23.1", "11.08");
  // Leaving the field takes and formats the 6 without a message; the depth is judged on OK.
  driver_.type(K::kGroundHeight, "6");
  expect_derived("23.1", "11.08");
  EXPECT_EQ(driver_.shown(K::kGroundHeight), "6.00");
}

struct RoundingCase {
  int id;
  const char* typed;
  const char* shown;
  // A pointer to the member behind the field, so that one loop can check members of the same type.
  double K::*member;
};

// Ties go away from zero on both sides: 1.25 becomes 1.3 and -1.25 becomes -1.3. Decimals such as
// 7.005 have no exact binary form, so rounding the stored value as it is could give 7.00 instead
// of 7.01.
TEST_F(SysKeisan, LeavingAFieldRoundsItsMemberHalfAwayFromZero) {
  const RoundingCase cases[] = {
      {K::kWaveHeight, "12.345", "12.35", &K::m_dWaveHeight},
      {K::kIncidentAngle, "1.25", "1.3", &K::m_dIncidentAngle},
      {K::kNorthAngle, "-1.25", "-1.3", &K::m_dNorthAngle},
      {K::kPeriod, "7.005", "7.01", &K::m_dPeriod},
      {K::kTideLevel, "5.004", "5.00", &K::m_dTideLevel},
      {K::kSpreadLeft, "44.95", "45.0", &K::m_dSpreadLeft},
  };
  // The spread angles are enabled for irregular waves only, and one of the cases types into such a
  // field.
  dialog_.m_nWaveType = 1;
  dialog_.Open();
  for (const RoundingCase& c : cases) {
    driver_.type(c.id, c.typed);
    EXPECT_EQ(driver_.shown(c.id), c.shown) << c.typed;
    EXPECT_DOUBLE_EQ(dialog_.*c.member, std::stod(c.shown)) << c.typed;
  }
}

TEST_F(SysKeisan, TheOriginIsShownWithThreeDecimalsAndTakenOnOk) {
  dialog_.Open();
  driver_.type(K::kOriginX, "12.34567");
  EXPECT_EQ(driver_.shown(K::kOriginX), "12.346");
  // Leaving the origin changes only the shown text, unlike the fields in the rounding test. OK
  // then takes the rounded 12.346, not the 12.34567 typed.
  EXPECT_DOUBLE_EQ(dialog_.m_dOriginX, 100.0);
  EXPECT_TRUE(driver_.ok());
  EXPECT_DOUBLE_EQ(dialog_.m_dOriginX, 12.346);
}

struct RecountCase {
  int countX, countY;
  const char* pitch;
  int newX, newY;
};

// The extent is count minus 1 spans times the old pitch; the spans at the new pitch are rounded up
// so that the mesh still covers it. In y, 50 x 2 / 3 = 33.3 becomes 34 spans, so 35 nodes. At 1 m,
// 100 x 2 / 1 = 200 spans give 201 nodes.
TEST_F(SysKeisan, LeavingThePitchRecountsTheMeshToKeepItsExtent) {
  const RecountCase cases[] = {
      {101, 51, "3.0", 68, 35},  // 100 x 2 / 3 = 66.7 -> 68 nodes
      {101, 51, "2.0", 101, 51},  // no change keeps the counts
      {-1, -1, "2.0", 0, 0},      // an unset area
      {0, 0, "2.0", 1, 1},
      {101, 51, "1", 201, 101},
  };
  for (const RecountCase& c : cases) {
    // Set before Open, which takes them as the last counts and pitch; otherwise a round would
    // start from the previous one's result.
    dialog_.m_nMeshCountX = c.countX;
    dialog_.m_nMeshCountY = c.countY;
    dialog_.m_dMeshPitch = 2.0;
    dialog_.Open();
    driver_.type(K::kMeshPitch, c.pitch);
    EXPECT_EQ(driver_.shown(K::kMeshCountX), std::to_string(c.newX)) << c.pitch << " " << c.countX;
    EXPECT_EQ(driver_.shown(K::kMeshCountY), std::to_string(c.newY)) << c.pitch << " " << c.countY;
  }
  EXPECT_EQ(driver_.shown(K::kMeshPitch), "1.0");
}

TEST_F(SysKeisan, ARecountStartsFromTheLastPitchAndTheCountsTypedSince) {
  dialog_.Open();
  driver_.type(K::kMeshPitch, "4");  // 101 x 51 at 2 m -> 51 x 26 at 4 m
  EXPECT_EQ(driver_.shown(K::kMeshCountX), "51");
  driver_.type(K::kMeshCountY, "11");  // 10 spans of 4 m
  // From 4 m to 8 m: 50 spans become 25, so 26 nodes, and the 10 spans typed in y become 5, so 6
  // nodes. Starting from the counts at opening would lose the 11.
  driver_.type(K::kMeshPitch, "8");
  EXPECT_EQ(driver_.shown(K::kMeshCountX), "26");
  EXPECT_EQ(driver_.shown(K::kMeshCountY), "6");
}

TEST_F(SysKeisan, APitchOfZeroLeavesTheCounts) {
  dialog_.Open();
  // There is no recount for 0, which would otherwise be a divisor.
  driver_.type(K::kMeshPitch, "0");
  EXPECT_EQ(driver_.shown(K::kMeshCountX), "101");
  EXPECT_EQ(driver_.shown(K::kMeshCountY), "51");
}

TEST_F(SysKeisan, ADivisionCountOutOfRangeIsReportedAtOnceAndBlocksOnlyTheCloseBox) {
  dialog_.m_nWaveType = 1;
  dialog_.Open();
  prompt_.expect(kCaption, "0 から 30 の整数を入力してください。", platform::Answer::Ok);
  driver_.type(K::kDirDivisions, "35");
  // The member takes the 35 although it was reported.
  EXPECT_EQ(dialog_.m_nDirDivisions, 35);
  // The close box refuses without a further message, OK reports again, and Cancel goes through.
  EXPECT_FALSE(dialog_.press_close_box());
  prompt_.expect(kCaption, "0 から 30 の整数を入力してください。", platform::Answer::Ok);
  EXPECT_FALSE(driver_.ok());
  EXPECT_TRUE(driver_.cancel());
  driver_.type(K::kDirDivisions, "30");
  EXPECT_TRUE(dialog_.press_close_box());
}

TEST_F(SysKeisan, DivisionCountsAreTakenKeyByKeyAsTheyAreTyped) {
  dialog_.m_nWaveType = 1;
  dialog_.Open();
  prompt_.expect(kCaption, "0 から 30 の整数を入力してください。", platform::Answer::Ok);
  driver_.key_in(K::kDirDivisions, "35");  // "3" passes, "35" is reported
  EXPECT_EQ(dialog_.m_nDirDivisions, 35);
  // Taking the request reads the field that the message sends the user back to.
  EXPECT_EQ(dialog_.take_focus_request(), K::kDirDivisions);
  // A text still being started is no number yet.
  driver_.key_in(K::kFreqDivisions, "-");
  EXPECT_TRUE(prompt_.ok()) << prompt_.report();
  prompt_.expect(kCaption, "0 から 30 の数値を入力してください。", platform::Answer::Ok);
  driver_.key_in(K::kFreqDivisions, "-1");
  // Other fields take their text when they are left.
  driver_.key_in(K::kSmax, "abc");
}

TEST_F(SysKeisan, ANegativeDepthIsToldWithTheExclamationIcon) {
  dialog_.Open();
  dialog_.field(K::kGroundHeight).text = "6";
  prompt_.expect(kCaption, "計算水深(設計潮位－地盤高)は正数となるように指定して下さい。", platform::Answer::Ok);
  EXPECT_FALSE(driver_.ok());
  ASSERT_FALSE(prompt_.shown().empty());
  // Only the icon is new here; expect() in the earlier test did not look at it.
  EXPECT_EQ(prompt_.shown().back().icon, platform::Icon::Exclamation);
}

TEST_F(SysKeisan, FrequencyDivisionsAreCheckedAsANumberFromZeroToThirty) {
  dialog_.m_nWaveType = 1;
  dialog_.Open();
  prompt_.expect(kCaption, "0 から 30 の数値を入力してください。", platform::Answer::Ok);
  // The bound holds for fractions too: 30.5 is too much, and the message asks for a number, not a
  // whole number.
  driver_.type(K::kFreqDivisions, "30.5");
  EXPECT_FALSE(dialog_.press_close_box());
  driver_.type(K::kFreqDivisions, "30");
  EXPECT_TRUE(dialog_.press_close_box());
  prompt_.expect(kCaption, "0 から 30 の数値を入力してください。", platform::Answer::Ok);
  driver_.type(K::kFreqDivisions, "-1");
  EXPECT_TRUE(dialog_.press_close_box());
}

TEST_F(SysKeisan, TextThatIsNoNumberIsReportedAndLeavesItsMember) {
  dialog_.Open();
  prompt_.expect(kCaption, "数値を入力してください。", platform::Answer::Ok);
  driver_.type(K::kPeriod, "abc");
  EXPECT_EQ(dialog_.take_focus_request(), K::kPeriod);
  // The member keeps its last good value while the field keeps the text for correction, so OK has
  // to report it again.
  EXPECT_DOUBLE_EQ(dialog_.m_dPeriod, 10.0);
  EXPECT_EQ(driver_.shown(K::kPeriod), "abc");
  prompt_.expect(kCaption, "数値を入力してください。", platform::Answer::Ok);
  EXPECT_FALSE(driver_.ok());
  driver_.type(K::kPeriod, "8");
  prompt_.expect(kCaption, "整数を入力してください。", platform::Answer::Ok);
  // Counts take whole numbers only, so 10.5 gets a message of its own and the count stays at 101.
  driver_.type(K::kMeshCountX, "10.5");
  EXPECT_EQ(dialog_.m_nMeshCountX, 101);
}

TEST_F(SysKeisan, OkTakesEveryField) {
  dialog_.Open();
  driver_.click(K::kIrregular);
  driver_.type(K::kSmax, "25");
  driver_.type(K::kDirection16, "ＳＳＷ");
  // A fraction is accepted here, since frequency divisions are a number and not a count.
  driver_.type(K::kFreqDivisions, "12.5");
  EXPECT_TRUE(driver_.ok());
  EXPECT_EQ(dialog_.m_nWaveType, 1);
  EXPECT_EQ(dialog_.m_nSmax, 25);
  EXPECT_EQ(dialog_.m_strDirection16, "ＳＳＷ");
  EXPECT_DOUBLE_EQ(dialog_.m_dFreqDivisions, 12.5);
}

}  // namespace
