// Qt's own Japanese texts are loaded: the standard buttons speak Japanese.
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/qt/qt_translations.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

TEST(QtTranslations, TheStandardButtonsAreInJapanese) {
  ASSERT_TRUE(platform::install_japanese_qt_texts(qt_test_app()));
  QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("キャンセル"));
  EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QString::fromUtf8("保存"));
}

}  // namespace
