#pragma once

#include <QApplication>

// The one application object the Qt tests of a binary share; made on
// first use, with the platform the environment names (offscreen in ctest).
// It is never destroyed: tearing Qt down among the static destructors
// at exit crashes.
inline QApplication& qt_test_app() {
  static int argc = 1;
  static char name[] = "platform_gui_qt_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
