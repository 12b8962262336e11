/*
 * Opens the about box on a scripted prompt and checks its caption, texts, icon and buttons, then
 * closes it with OK.
 */
#include <gtest/gtest.h>

#include "app/core/about_dialog.h"
#include "platform/headless/scripted_prompt.h"

namespace {

TEST(AboutBox, ShowsTheIconTheTitleWithTheEditionAndTheVersionLine) {
  platform::ScriptedPrompt prompt;
  CAboutDlg about(prompt, "0.1");
  platform::DialogDriver driver(about);
  EXPECT_EQ(about.caption(), "ﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(driver.shown(CAboutDlg::kVersion), "ﾊﾞｰｼﾞｮﾝ 0.1");
  EXPECT_EQ(driver.shown(CAboutDlg::kTitle), "Kestrow（水深変化モデル）");
  const platform::Field& icon = about.field(CAboutDlg::kIcon);
  // Asserted rather than expected, because the next lines read through the picture and would
  // otherwise dereference nothing.
  ASSERT_TRUE(icon.picture);
  EXPECT_EQ(icon.picture->width, 32);
  EXPECT_EQ(icon.picture->height, 32);
  EXPECT_TRUE(about.has_field(platform::kIdOk));
  EXPECT_FALSE(about.has_field(platform::kIdCancel));
  EXPECT_TRUE(driver.ok());
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

}  // namespace
