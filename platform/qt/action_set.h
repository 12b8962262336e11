#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/commands.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace platform {

// The QActions of the command ids: one action per id, shared by menus
// and toolbars, dispatched through a router. Before a menu shows, and on
// refresh(), every action takes the state its command reports.
class ActionSet : public QObject {
  Q_OBJECT

 public:
  // Recent files: what the list holds now, and what choosing an entry does.
  struct RecentFiles {
    std::function<std::vector<std::string>()> list;
    std::function<void(const std::string&)> open;
  };

  ActionSet(const CommandRouter& router, QObject* parent = nullptr);

  void set_recent_files(RecentFiles recent) { recent_ = std::move(recent); }
  // Replaces the bar's menus with `menu`.
  void build_menu_bar(QMenuBar& bar, const std::vector<MenuItem>& menu);
  // A toolbar of command ids (0: separator) with their tooltips.
  void build_toolbar(QToolBar& bar, const std::vector<std::pair<int, std::string>>& buttons);

  // The action of an id, made on first use.
  QAction* action(int id);
  bool has_action(int id) const { return actions_.count(id) != 0; }
  void refresh();

 private:
  void fill(QMenu& menu, const std::vector<MenuItem>& items);
  void fill_recent(QMenu& menu, QAction* before);

  const CommandRouter& router_;
  RecentFiles recent_;
  std::map<int, QAction*> actions_;
};

}  // namespace platform
