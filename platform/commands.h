#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

// What a menu item or toolbar button of a command shows.
struct CommandState {
  bool enabled = true;
  bool checked = false;
  friend bool operator==(const CommandState&, const CommandState&) = default;
};

// Command ids bound to handlers, each with an optional query of its state
// (enabled, check mark). A window keeps one table; the router asks the
// tables of the active window first.
class CommandTable {
 public:
  using Handler = std::function<void()>;
  using Query = std::function<CommandState()>;

  void bind(int id, Handler handler, Query query = {});
  // Binds a stand-in for a command whose part is not built yet; it stays a
  // placeholder until bind() gives the id its real handler.
  void bind_placeholder(int id, Handler handler);
  bool is_placeholder(int id) const;
  bool has(int id) const { return entries_.count(id) != 0; }
  // Runs the handler; false when the id is not bound here.
  bool dispatch(int id) const;
  // The state of a bound id (enabled when it has no query).
  CommandState query(int id) const;

 private:
  struct Entry {
    Handler handler;
    Query query;
    bool placeholder = false;
  };
  std::map<int, Entry> entries_;
};

// Tables asked in order (active view, its document, main frame,
// application): the first that binds an id handles it. An id that no
// table binds is shown disabled.
class CommandRouter {
 public:
  void set_tables(std::vector<const CommandTable*> tables) { tables_ = std::move(tables); }
  bool dispatch(int id) const;
  CommandState query(int id) const;

 private:
  std::vector<const CommandTable*> tables_;
};

// One entry of a menu description: a command, a separator, a popup with
// its children, or the place of the recent-file list.
struct MenuItem {
  enum class Kind { Command, Separator, Popup, RecentFiles };
  Kind kind = Kind::Command;
  int id = 0;
  std::string text;    // UTF-8; "&" marks the mnemonic, a tab the key name
  std::string prompt;  // the status-bar prompt while highlighted
  std::vector<MenuItem> children;

  static MenuItem command(int id, std::string text, std::string prompt = {}) {
    return {Kind::Command, id, std::move(text), std::move(prompt), {}};
  }
  static MenuItem separator() { return {Kind::Separator, 0, {}, {}, {}}; }
  static MenuItem popup(std::string text, std::vector<MenuItem> children) {
    return {Kind::Popup, 0, std::move(text), {}, std::move(children)};
  }
  static MenuItem recent_files() { return {Kind::RecentFiles, 0, {}, {}, {}}; }
};

// Every command item of a menu tree, depth first.
std::vector<const MenuItem*> command_items(const std::vector<MenuItem>& menu);

}  // namespace platform
