/*
 * Asks for each kind of message box and checks the answer, caption, text and button labels. ask()
 * blocks until its box closes, so a BoxPresser has to be armed first: its timer runs inside the
 * box's own event loop, reads the box and clicks the wanted button.
 */
#include "platform/qt/message_prompt.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "tests/platform/qt/qt_test_app.h"

namespace platform {
namespace {

// Presses the button with `label` of the next box, and keeps what it showed.
struct BoxPresser {
  QString label;
  QStringList shown;
  QString caption, text;

  void arm() {
    // A zero delay fires once events are handled again, which here is inside ask(), when the box
    // is the active modal widget. The lambda holds this, so the presser must outlive ask().
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      caption = box->windowTitle();
      text = box->text();
      for (QAbstractButton* b : box->buttons()) shown << b->text();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == label) b->click();
    });
  }
};

struct Case {
  Buttons buttons;
  const char* press;
  Answer expected;
  QStringList labels;
};

TEST(MessagePrompt, ButtonsCarryJapaneseTextsAndGiveTheirAnswer) {
  qt_test_app();
  const std::vector<Case> cases = {
      {Buttons::Ok, "OK", Answer::Ok, {"OK"}},
      {Buttons::OkCancel, "キャンセル", Answer::Cancel, {"OK", "キャンセル"}},
      {Buttons::OkCancel, "OK", Answer::Ok, {"OK", "キャンセル"}},
      {Buttons::YesNo, "はい(&Y)", Answer::Yes, {"はい(&Y)", "いいえ(&N)"}},
      {Buttons::YesNo, "いいえ(&N)", Answer::No, {"はい(&Y)", "いいえ(&N)"}},
  };
  for (const Case& c : cases) {
    BoxPresser presser{QString::fromUtf8(c.press), {}, {}, {}};
    presser.arm();
    MessagePrompt prompt;
    EXPECT_EQ(prompt.ask("削除しますか", "削除", c.buttons, Icon::Warning), c.expected) << c.press;
    EXPECT_EQ(presser.caption, QString::fromUtf8("削除"));
    EXPECT_EQ(presser.text, QString::fromUtf8("削除しますか"));
    // Sorted on both sides, because the order of buttons in a box follows the platform's style.
    QStringList sorted = presser.shown, want = c.labels;
    sorted.sort();
    want.sort();
    EXPECT_EQ(sorted, want);
  }
}

}  // namespace
}  // namespace platform
