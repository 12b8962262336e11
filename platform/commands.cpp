/*
 * Maps command ids to handlers and state queries, and routes each id to the first table that binds
 * it. A separate walk flattens a menu tree into its commands.
 */
#include "platform/commands.h"

namespace platform {

void CommandTable::bind(int id, Handler handler, Query query) {
  // Replaces any earlier entry whole, which also clears the placeholder mark.
  entries_[id] = {std::move(handler), std::move(query), false};
}

void CommandTable::bind_placeholder(int id, Handler handler) { entries_[id] = {std::move(handler), {}, true}; }

bool CommandTable::is_placeholder(int id) const {
  const auto it = entries_.find(id);
  return it != entries_.end() && it->second.placeholder;
}

bool CommandTable::dispatch(int id) const {
  const auto it = entries_.find(id);
  if (it == entries_.end()) return false;
  // An id bound to an empty handler still counts as handled, so the result is true.
  if (it->second.handler) it->second.handler();
  return true;
}

CommandState CommandTable::query(int id) const {
  const auto it = entries_.find(id);
  if (it == entries_.end()) return {false, false};
  return it->second.query ? it->second.query() : CommandState{};
}

bool CommandRouter::dispatch(int id) const {
  // Null tables are skipped. The first table with the id settles the result, even if its command
  // is disabled.
  for (const CommandTable* table : tables_)
    if (table && table->has(id)) return table->dispatch(id);
  return false;
}

CommandState CommandRouter::query(int id) const {
  for (const CommandTable* table : tables_)
    if (table && table->has(id)) return table->query(id);
  return {false, false};
}

namespace {
void collect(const std::vector<MenuItem>& menu, std::vector<const MenuItem*>& out) {
  for (const MenuItem& item : menu) {
    if (item.kind == MenuItem::Kind::Command) out.push_back(&item);
    if (item.kind == MenuItem::Kind::Popup) collect(item.children, out);
  }
}
}  // namespace

// The pointers refer into the given menu, so it must outlive them and stay unmodified.
std::vector<const MenuItem*> command_items(const std::vector<MenuItem>& menu) {
  std::vector<const MenuItem*> out;
  collect(menu, out);
  return out;
}

}  // namespace platform
