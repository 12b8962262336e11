#pragma once

// The framework's list of document windows at the end of the Window menu:
// a separator, then one entry per window in the order they were opened
// ("&1 harbour.kvx"), the active one checked; choosing one activates it.
// The list is made anew each time the menu opens.

#include <QObject>

class QMdiArea;
class QMenu;

class WindowMenuList final : public QObject {
 public:
  explicit WindowMenuList(QMdiArea& area);

  // Keeps the list at the end of `menu`.
  void attach(QMenu& menu);

 private:
  void refill(QMenu& menu);

  QMdiArea& area_;
};
