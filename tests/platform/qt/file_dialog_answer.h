#pragma once

#include <QFileDialog>
#include <QString>
#include <QWidget>

// Chooses `name` in a shown file dialog as a user typing it would. The
// dialog's selectFile leaves its name box alone while that box has the
// focus, which a shown dialog gives it at a moment of its own: without
// the focus, it takes the name at once.
inline void choose_in_shown_dialog(QFileDialog& box, const QString& name) {
  if (QWidget* focused = box.focusWidget()) focused->clearFocus();
  box.selectFile(name);
}
