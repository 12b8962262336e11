/*
 * Loads Qt's Japanese catalogue and installs it; the application owns the translator.
 */
#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

bool install_japanese_qt_texts(QCoreApplication& application) {
  auto* texts = new QTranslator(&application);
  if (!texts->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Freed now, or it would stay until the application ends.
    delete texts;
    return false;
  }
  return QCoreApplication::installTranslator(texts);
}

}  // namespace platform
