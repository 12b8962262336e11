#include "platform/qt/action_set.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace platform {
namespace {
constexpr int kFirstRecentFileId = 57616;
const char kRecentProperty[] = "recentFileEntry";

// The key a menu text names after its tab ("開く(&O)...\tCtrl+O"), none
// without one.
QKeySequence key_in_text(const std::string& text) {
  const std::size_t tab = text.find('\t');
  if (tab == std::string::npos) return {};
  return QKeySequence::fromString(QString::fromStdString(text.substr(tab + 1)), QKeySequence::PortableText);
}
}  // namespace

ActionSet::ActionSet(const CommandRouter& router, QObject* parent)
    : QObject(parent), router_(router) {}

QAction* ActionSet::action(int id) {
  auto it = actions_.find(id);
  if (it != actions_.end()) return it->second;
  auto* act = new QAction(this);
  act->setData(id);
  // The key named in a menu text works anywhere in the menu's window.
  act->setShortcutContext(Qt::WindowShortcut);
  connect(act, &QAction::triggered, this, [this, id] { router_.dispatch(id); });
  actions_[id] = act;
  return act;
}

void ActionSet::refresh() {
  for (auto& [id, act] : actions_) {
    const CommandState state = router_.query(id);
    act->setEnabled(state.enabled);
    act->setCheckable(state.checked || act->isCheckable());
    act->setChecked(state.checked);
  }
}

void ActionSet::build_menu_bar(QMenuBar& bar, const std::vector<MenuItem>& menu) {
  // The bar owns the popups it made: they go with the old menu set.
  for (QMenu* old : bar.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
  bar.clear();
  // The accessibility tree keeps one item per action, made for the menu it
  // was first seen in; that menu is going, so the items are made again for
  // the new menus (screen readers and GUI tests would lose them otherwise).
  for (const auto& [id, act] : actions_) {
    if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(act))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
  }
  for (const MenuItem& item : menu) {
    if (item.kind != MenuItem::Kind::Popup) continue;
    QMenu* popup = bar.addMenu(QString::fromStdString(item.text));
    fill(*popup, item.children);
  }
}

void ActionSet::fill(QMenu& menu, const std::vector<MenuItem>& items) {
  QAction* recent_marker = nullptr;
  for (const MenuItem& item : items) {
    switch (item.kind) {
      case MenuItem::Kind::Command: {
        QAction* act = action(item.id);
        act->setText(QString::fromStdString(item.text));
        act->setShortcut(key_in_text(item.text));
        act->setStatusTip(QString::fromStdString(item.prompt));
        menu.addAction(act);
        break;
      }
      case MenuItem::Kind::Separator:
        menu.addSeparator();
        break;
      case MenuItem::Kind::Popup:
        fill(*menu.addMenu(QString::fromStdString(item.text)), item.children);
        break;
      case MenuItem::Kind::RecentFiles:
        recent_marker = menu.addSeparator();
        recent_marker->setVisible(false);
        break;
    }
  }
  connect(&menu, &QMenu::aboutToShow, this, [this, &menu, recent_marker] {
    refresh();
    if (recent_marker) fill_recent(menu, recent_marker);
  });
}

void ActionSet::fill_recent(QMenu& menu, QAction* before) {
  for (QAction* old : menu.actions())
    if (old->property(kRecentProperty).toBool()) {
      menu.removeAction(old);
      old->deleteLater();
    }
  const std::vector<std::string> files = recent_.list ? recent_.list() : std::vector<std::string>{};
  int n = 0;
  QAction* after = nullptr;
  const QList<QAction*> all = menu.actions();
  const int at = static_cast<int>(all.indexOf(before));
  if (at + 1 < all.size()) after = all[at + 1];
  for (const std::string& path : files) {
    auto* act = new QAction(QString("&%1 %2").arg(n + 1).arg(QString::fromStdString(path)), &menu);
    act->setProperty(kRecentProperty, true);
    act->setData(kFirstRecentFileId + n);
    connect(act, &QAction::triggered, this, [this, path] {
      if (recent_.open) recent_.open(path);
    });
    menu.insertAction(after, act);
    ++n;
  }
  if (files.empty()) {
    auto* act = new QAction(QString::fromUtf8("最近使ったﾌｧｲﾙ"), &menu);
    act->setProperty(kRecentProperty, true);
    act->setEnabled(false);
    menu.insertAction(after, act);
  }
}

void ActionSet::build_toolbar(QToolBar& bar, const std::vector<std::pair<int, std::string>>& buttons) {
  bar.clear();
  for (const auto& [id, tip] : buttons) {
    if (id == 0) {
      bar.addSeparator();
      continue;
    }
    QAction* act = action(id);
    if (act->text().isEmpty()) act->setText(QString::fromStdString(tip));
    // Buttons carry their short name; the menus keep the full text.
    act->setIconText(QString::fromStdString(tip));
    act->setToolTip(QString::fromStdString(tip));
    bar.addAction(act);
  }
}

}  // namespace platform
