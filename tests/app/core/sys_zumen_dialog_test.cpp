/*
 * Works the drawing-settings dialog as a user would, without a window. The fixture fills the
 * dialog's members, Open() carries them into the fields, and the driver types, selects and clicks;
 * tests then read back the shown text or the members. The dialog shares defaults_ with the tests,
 * so values written there before a click are loaded and values stored by a click can be checked. A
 * message box has to be announced with prompt_.expect before the action that raises it.
 */
#include <gtest/gtest.h>

#include "app/core/sys_zumen_dialog.h"
#include "model/plan/vorn_inf.h"
#include "platform/headless/scripted_prompt.h"

namespace {

using Z = CSys_Zumen;

constexpr char kCaption[] = "図面設定";

class SysZumen : public ::testing::Test {
 protected:
  // The seeds carry more digits than the fields show, 2.54 against one decimal and 1234.56789
  // against three, so rounding becomes visible. Both maps start checked, which leaves their
  // choices enabled on opening.
  SysZumen() : dialog_(prompt_, defaults_), driver_(dialog_) {
    dialog_.m_strTitle = "港内静穏度";
    dialog_.m_nPaperSize = 3;
    dialog_.m_nOrientation = 0;
    dialog_.m_nScale = 500;
    dialog_.m_nMarginTop = dialog_.m_nMarginBottom = dialog_.m_nMarginRight = dialog_.m_nMarginLeft = 15;
    dialog_.m_nMouseTolerance = 5;
    dialog_.m_nTabletTolerance = 1;
    dialog_.m_nRotation = 30;
    dialog_.m_dTextAverage = 2.0;
    dialog_.m_dTextContour = 2.54;
    dialog_.m_dTextDigital = 1.5;
    dialog_.m_dTextDepth = 3.0;
    dialog_.m_nResultKind = 0;
    dialog_.m_nAverageMethod = 1;
    dialog_.m_bTitle = dialog_.m_bFileName = dialog_.m_bContour = dialog_.m_bDigitalMap = 1;
    dialog_.m_bColorMap = 1;
    dialog_.m_bTerrainMap = 1;
    dialog_.m_nContourColour = 0;
    dialog_.m_nDepthDisplay = 1;
    dialog_.m_dFrameX = 1234.56789;
    dialog_.m_dFrameY = -5.0;
    dialog_.m_bReflectance = 0;
  }
  // An announced message that did not appear fails the test here, so the tests need no check of
  // their own.
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  // Members are built in this order: the dialog needs prompt_ and defaults_, and the driver needs
  // the dialog.
  platform::ScriptedPrompt prompt_;
  CVorn_Inf defaults_;
  CSys_Zumen dialog_;
  platform::DialogDriver driver_;
};

TEST_F(SysZumen, OpensWithItsDecimalsChoicesAndEnabling) {
  dialog_.Open();
  EXPECT_EQ(dialog_.caption(), kCaption);
  EXPECT_EQ(driver_.shown(Z::kTitle), "港内静穏度");
  EXPECT_EQ(dialog_.field(Z::kPaperSize).items.size(), 11u);
  EXPECT_EQ(dialog_.field(Z::kPaperSize).items[4], "Ａ４");
  // The member is the list index itself: 3 selects the entry just before Ａ４, which is entry 4.
  EXPECT_EQ(dialog_.field(Z::kPaperSize).selection, 3);
  EXPECT_EQ(dialog_.field(Z::kOrientation).items[1], "たて");
  EXPECT_EQ(driver_.shown(Z::kTextAverage), "2.0");
  // Text heights show one decimal, so 2.54 appears as 2.5; the frame centre shows three, so
  // 1234.56789 appears as 1234.568.
  EXPECT_EQ(driver_.shown(Z::kTextContour), "2.5");
  EXPECT_EQ(driver_.shown(Z::kTextDepth), "3.0");
  EXPECT_EQ(driver_.shown(Z::kFrameX), "1234.568");
  EXPECT_EQ(driver_.shown(Z::kFrameY), "-5.000");
  EXPECT_EQ(driver_.shown(Z::kRotation), "30");
  EXPECT_TRUE(dialog_.field(Z::kDepthOn).checked);
  EXPECT_TRUE(dialog_.field(Z::kAverageMean).checked);
  // The group boxes are enabled and disabled along with their radio buttons.
  for (int id : {Z::kColourBlack, Z::kColourWhite, Z::kColourGroup, Z::kDepthOff, Z::kDepthOn, Z::kDepthGroup})
    EXPECT_TRUE(driver_.enabled(id)) << id;
}

TEST_F(SysZumen, TheMapChecksEnableTheirChoices) {
  dialog_.Open();
  // The fixture starts with the check on, so this first click clears it and the click further down
  // sets it again.
  driver_.click(Z::kColorMap);
  for (int id : {Z::kColourBlack, Z::kColourWhite, Z::kColourGroup}) EXPECT_FALSE(driver_.enabled(id)) << id;
  EXPECT_TRUE(driver_.enabled(Z::kDepthOn));
  driver_.click(Z::kTerrainMap);
  for (int id : {Z::kDepthOff, Z::kDepthOn, Z::kDepthGroup}) EXPECT_FALSE(driver_.enabled(id)) << id;
  // The depth text height stays editable although the depth choice is disabled.
  EXPECT_TRUE(driver_.enabled(Z::kTextDepth));
  driver_.click(Z::kColorMap);
  EXPECT_TRUE(driver_.enabled(Z::kColourWhite));
}

TEST_F(SysZumen, LeavingATextHeightRoundsItsMember) {
  dialog_.Open();
  for (int id : {Z::kTextAverage, Z::kTextContour, Z::kTextDigital, Z::kTextDepth}) {
    // Typing includes leaving the field, and it is the leaving that rewrites 2.45 as 2.5.
    driver_.type(id, "2.45");
    EXPECT_EQ(driver_.shown(id), "2.5") << id;
  }
  // The member holds the rounded 2.5, not the typed 2.45.
  EXPECT_DOUBLE_EQ(dialog_.m_dTextDepth, 2.5);
  driver_.type(Z::kFrameX, "10.12345");
  EXPECT_EQ(driver_.shown(Z::kFrameX), "10.123");
}

TEST_F(SysZumen, TheRotationMustLieFromZeroTo359) {
  dialog_.Open();
  // One value just past the upper end and one below zero; each costs one message and keeps OK from
  // succeeding.
  for (const char* rotation : {"360", "-30"}) {
    prompt_.expect(kCaption, "0 から 359 の整数を入力してください。", platform::Answer::Ok);
    driver_.type(Z::kRotation, rotation);
    EXPECT_FALSE(driver_.ok()) << rotation;
  }
  // A refusal leaves the dialog usable: the largest allowed value is then accepted and reaches the
  // member.
  driver_.type(Z::kRotation, "359");
  EXPECT_TRUE(driver_.ok());
  EXPECT_EQ(dialog_.m_nRotation, 359);
}

TEST_F(SysZumen, ATextHeightThatIsNoNumberIsReportedOnLeaving) {
  dialog_.Open();
  prompt_.expect(kCaption, "数値を入力してください。", platform::Answer::Ok);
  driver_.type(Z::kTextDigital, "x");
  // Text that cannot be read leaves the member at its last good value and stays in the field for
  // the user to correct.
  EXPECT_DOUBLE_EQ(dialog_.m_dTextDigital, 1.5);
  EXPECT_EQ(driver_.shown(Z::kTextDigital), "x");
}

TEST_F(SysZumen, SetDefaultsStoresTheDrawingDefaultsAndTheirFrame) {
  dialog_.Open();
  driver_.select(Z::kPaperSize, 4);  // Ａ４ landscape
  for (int id : {Z::kMarginTop, Z::kMarginBottom, Z::kMarginRight, Z::kMarginLeft}) driver_.type(id, "10");
  driver_.type(Z::kTabletTolerance, "3");
  driver_.type(Z::kScale, "1000");
  driver_.click(Z::kAverageRms);
  const std::string title_before = defaults_.m_strTitle;
  driver_.click(Z::kSetDefaults);
  EXPECT_EQ(defaults_.m_nPaperSize, 4);
  EXPECT_EQ(defaults_.m_nPaperDir, 0);
  // Ａ４ landscape is 297 by 210 mm. The width is 297 - 10 - 10 = 277; the height loses another 20
  // besides its margins, 210 - 10 - 10 - 20 = 170.
  EXPECT_EQ(defaults_.m_nFrameHeight, 170);
  EXPECT_EQ(defaults_.m_nFrameWidth, 277);
  EXPECT_DOUBLE_EQ(defaults_.m_dTabletTol, 3.0);
  // The stored height is the one shown: the fixture's 2.54 arrives as 2.5.
  EXPECT_DOUBLE_EQ(defaults_.m_dContTextSize, 2.5);
  EXPECT_EQ(defaults_.m_nAveMethod, 2);
  EXPECT_EQ(defaults_.m_nDrawReflect, 0);
  // Title and scale belong to the single drawing, so neither the title nor the typed 1000 may
  // reach the defaults.
  EXPECT_EQ(defaults_.m_strTitle, title_before);
  EXPECT_NE(defaults_.m_nScale, 1000);
}

TEST_F(SysZumen, LoadDefaultsKeepsTitleScaleRotationCentreAndSwitches) {
  defaults_.m_nPaperSize = 0;
  defaults_.m_nPaperDir = 1;
  defaults_.m_nMarginTop = 7;
  // The tolerance field holds a whole number, and 2.9 loads as 2: the fraction is cut off, not
  // rounded.
  defaults_.m_dTabletTol = 2.9;
  defaults_.m_dAveTextSize = 4.0;
  defaults_.m_nAveMethod = 0;
  defaults_.m_nDrawTitle = 0;
  dialog_.Open();
  driver_.click(Z::kLoadDefaults);
  EXPECT_EQ(dialog_.field(Z::kPaperSize).selection, 0);
  EXPECT_EQ(dialog_.field(Z::kOrientation).selection, 1);
  EXPECT_EQ(driver_.shown(Z::kMarginTop), "7");
  EXPECT_EQ(driver_.shown(Z::kTabletTolerance), "2");
  EXPECT_EQ(driver_.shown(Z::kTextAverage), "4.0");
  EXPECT_TRUE(dialog_.field(Z::kAverageNone).checked);
  EXPECT_FALSE(dialog_.field(Z::kDrawTitle).checked);
  EXPECT_EQ(driver_.shown(Z::kTitle), "港内静穏度");
  EXPECT_EQ(driver_.shown(Z::kScale), "500");
  EXPECT_EQ(driver_.shown(Z::kRotation), "30");
  EXPECT_TRUE(dialog_.field(Z::kContour).checked);
  EXPECT_TRUE(dialog_.field(Z::kDepthOn).checked);
  // The centre is not taken from the defaults, yet its member now has the precision of its field:
  // 1234.56789 has become 1234.568.
  EXPECT_DOUBLE_EQ(dialog_.m_dFrameX, 1234.568);
}

}  // namespace
