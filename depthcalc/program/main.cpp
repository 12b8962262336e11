// Ombry, the representative-depth calculator.
#include <QApplication>

#include "depthcalc/qt/main_frame.h"
#include "platform/qt/message_prompt.h"
#include "platform/qt/qt_translations.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::install_japanese_qt_texts(app);
  // The frame takes the prompt by reference, so the prompt is created first and destroyed last;
  // its parent can only be set afterwards.
  platform::MessagePrompt prompt;
  CMainFrame frame(prompt);
  prompt.set_parent(&frame);
  frame.show();
  return app.exec();
}
