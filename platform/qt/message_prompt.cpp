/*
 * Builds a modal QMessageBox for one question, waits in exec(), and turns the button that ended it
 * into an Answer. The buttons are gathered in a list whose order carries meaning: the first is the
 * default and the last is the escape answer.
 */
#include "platform/qt/message_prompt.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

QMessageBox::Icon qt_icon(Icon icon) {
  switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning:
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

Answer MessagePrompt::ask(const std::string& text, const std::string& caption, Buttons buttons,
                          Icon icon) {
  QMessageBox box(qt_icon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::NoButton, parent_);
  // Pairs each button with its answer. The box owns the buttons, so the pointers hold only while
  // it lives.
  struct Choice {
    QAbstractButton* button;
    Answer answer;
  };
  std::vector<Choice> choices;
  auto add = [&](const char* label, QMessageBox::ButtonRole role, Answer answer) {
    choices.push_back({box.addButton(QString::fromUtf8(label), role), answer});
  };
  // Each case adds its affirmative button first and its refusing one last; for YesNo, Escape
  // therefore answers No. The front() and back() below need at least one entry.
  switch (buttons) {
    case Buttons::Ok:
      add("OK", QMessageBox::AcceptRole, Answer::Ok);
      break;
    case Buttons::OkCancel:
      add("OK", QMessageBox::AcceptRole, Answer::Ok);
      add("キャンセル", QMessageBox::RejectRole, Answer::Cancel);
      break;
    case Buttons::YesNo:
      add("はい(&Y)", QMessageBox::YesRole, Answer::Yes);
      add("いいえ(&N)", QMessageBox::NoRole, Answer::No);
      break;
    case Buttons::YesNoCancel:
      add("はい(&Y)", QMessageBox::YesRole, Answer::Yes);
      add("いいえ(&N)", QMessageBox::NoRole, Answer::No);
      add("キャンセル", QMessageBox::RejectRole, Answer::Cancel);
      break;
  }
  box.setDefaultButton(static_cast<QPushButton*>(choices.front().button));
  box.setEscapeButton(choices.back().button);
  box.exec();
  // Buttons added by label have no standard code for exec() to return, so the clicked one is found
  // by pointer.
  for (const Choice& c : choices)
    if (box.clickedButton() == c.button) return c.answer;
  return choices.back().answer;  // closed by the close box: the escape answer
}

}  // namespace platform
