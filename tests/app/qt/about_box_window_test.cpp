// Under the offscreen platform: the version box on the dialog renderer
// (its picture in the test output folder) and the splash's size.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

#include "app/core/about_dialog.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/qt/dialog_renderer.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

TEST(AboutBoxWindow, ShowsTheIconTheTitleAndTheVersionLine) {
  qt_test_app();
  platform::ScriptedPrompt prompt;
  CAboutDlg about(prompt, "0.1");
  platform::DialogRenderer renderer(about);
  renderer.show();
  QApplication::processEvents();
  renderer.grab().save(QString::fromStdString(std::string(TEST_OUTPUT_DIR) + "/kestrow_about_box.png"));
  EXPECT_EQ(renderer.windowTitle(), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
  auto* version = qobject_cast<QLabel*>(renderer.widget(CAboutDlg::kVersion));
  auto* title = qobject_cast<QLabel*>(renderer.widget(CAboutDlg::kTitle));
  auto* icon = qobject_cast<QLabel*>(renderer.widget(CAboutDlg::kIcon));
  ASSERT_TRUE(version && title && icon);
  EXPECT_EQ(version->text(), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ 0.1"));
  EXPECT_EQ(title->text(), QString::fromUtf8("Kestrow（水深変化モデル）"));
  EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
}

}  // namespace
