/*
 * Brings calls onto the application's thread, either queued without waiting or run to their end.
 */
#include "platform/qt/qt_poster.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace platform {

void QtPoster::post(std::function<void()> call) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

void run_on_ui_thread_and_wait(const std::function<void()>& call) {
  QCoreApplication* app = QCoreApplication::instance();
  // A blocking queued call to the caller's own thread would deadlock.
  if (QThread::currentThread() == app->thread()) {
    call();
    return;
  }
  QMetaObject::invokeMethod(app, call, Qt::BlockingQueuedConnection);
}

}  // namespace platform
