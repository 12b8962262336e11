/*
 * Runs a dialog model in a renderer that lives for one exec(); only Accepted gives true.
 */
#include "platform/qt/qt_dialog_runner.h"

#include <QApplication>

#include "platform/qt/dialog_renderer.h"

namespace platform {

bool QtDialogRunner::run(DialogModel& dialog) {
  DialogRenderer renderer(dialog, QApplication::activeWindow());
  return renderer.exec() == QDialog::Accepted;
}

}  // namespace platform
