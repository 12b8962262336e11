// Ombry, the representative-depth calculator.
#include <QApplication>

#include "depthcalc/qt/main_frame.h"
#include "platform/qt/message_prompt.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::MessagePrompt prompt;
  CMainFrame frame(prompt);
  prompt.set_parent(&frame);
  frame.show();
  return app.exec();
}
