/*
 * Qt stacks override cursors: each show() pushes one and each restore() pops one, so calls must
 * pair.
 */
#include "platform/qt/override_wait_cursor.h"

#include <QApplication>
#include <QCursor>

namespace platform {

void OverrideWaitCursor::show() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void OverrideWaitCursor::restore() { QApplication::restoreOverrideCursor(); }

}  // namespace platform
