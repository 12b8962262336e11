#include "platform/qt/qt_poster.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform {

void QtPoster::post(std::function<void()> call) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

}  // namespace platform
