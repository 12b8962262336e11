/*
 * Rebuilds the window entries of a menu just before it opens. Each added action carries a marker
 * property, by which the next rebuild finds and drops it while the menu's other actions stay.
 */
#include "app/qt/window_menu_list.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace {

const char kEntryProperty[] = "documentWindowEntry";

// "&1 title" for the first nine windows; the later ones have no mnemonic.
QString entry_text(int number, const QString& title) {
  return number <= 9 ? QString("&%1 %2").arg(number).arg(title) : QString("%1 %2").arg(number).arg(title);
}

}  // namespace

WindowMenuList::WindowMenuList(QMdiArea& area) : QObject(&area), area_(area) {}

void WindowMenuList::attach(QMenu& menu) {
  connect(&menu, &QMenu::aboutToShow, this, [this, &menu] { refill(menu); });
}

void WindowMenuList::refill(QMenu& menu) {
  // actions() returns a copy of the list, so removing from the menu inside the loop is harmless.
  for (QAction* old : menu.actions())
    if (old->property(kEntryProperty).toBool()) {
      menu.removeAction(old);
      // Deleted from the event loop, in case the action is still in use.
      old->deleteLater();
    }
  const QList<QMdiSubWindow*> windows = area_.subWindowList(QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  menu.addSeparator()->setProperty(kEntryProperty, true);
  // The current window stays while the menu has the focus.
  const QMdiSubWindow* current = area_.currentSubWindow();
  int number = 0;
  for (QMdiSubWindow* window : windows) {
    QAction* entry = menu.addAction(entry_text(++number, window->windowTitle()));
    entry->setProperty(kEntryProperty, true);
    entry->setCheckable(true);
    entry->setChecked(window == current);
    // The guarded pointer turns null if the window is destroyed before the entry is chosen.
    connect(entry, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(window)] {
      if (target) area_.setActiveSubWindow(target);
    });
  }
}
