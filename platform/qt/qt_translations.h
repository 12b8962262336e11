#pragma once

class QCoreApplication;

namespace platform {

// Qt's own Japanese texts (the standard file, print, page set-up and colour
// dialogs and the standard buttons) for the programs' Japanese user
// interface, whatever the desktop's language. False when Qt's translations
// are not installed: the dialogs then stay in English.
bool install_japanese_qt_texts(QCoreApplication& application);

}  // namespace platform
