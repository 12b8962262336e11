/*
 * Adapts the solver libraries' C callbacks to a ProgressWindow. Each callback recovers the window
 * from its user pointer, turns the C strings into std::string and gives back a bool result as 1 or
 * 0.
 */
#include "solvers/client/solver_progress_table.h"

#include <optional>
#include <string>

namespace {

platform::ProgressWindow& window_of(void* user) { return *static_cast<platform::ProgressWindow*>(user); }
// Building a std::string from a null pointer is undefined, so null becomes an empty text.
std::string or_empty(const char* text) { return text ? text : ""; }

}  // namespace

// The window's address becomes the user pointer that window_of() casts back, so both must keep the
// same type.
SolverProgressTable::SolverProgressTable(platform::ProgressWindow& window)
    : table_{&window, &SolverProgressTable::open, &SolverProgressTable::set_bar,
             &SolverProgressTable::confirm_cancel, &SolverProgressTable::close,
             &SolverProgressTable::show_error} {}

int32_t SolverProgressTable::open(void* user, const char* title, const char* memory_kb, const char* zones,
                                  const char* bound_points, int32_t show_cancel, int32_t) {
  const platform::ProgressWindow::Texts texts{or_empty(title), or_empty(memory_kb), or_empty(zones),
                                              or_empty(bound_points)};
  return window_of(user).open(texts, show_cancel != 0) ? 1 : 0;
}

int32_t SolverProgressTable::set_bar(void* user, int32_t bar, int32_t percent) {
  return window_of(user).set_bar(bar, percent) ? 1 : 0;
}

int32_t SolverProgressTable::confirm_cancel(void* user, const char* question, const char* caption) {
  return window_of(user).confirm_cancel(or_empty(question), or_empty(caption)) ? 1 : 0;
}

void SolverProgressTable::close(void* user, const char* message, const char* caption) {
  // Null and empty differ here: null, as the relay sends for a stopped run, becomes nullopt, while
  // "" stays a message.
  const std::optional<std::string> shown = message ? std::optional<std::string>(message) : std::nullopt;
  window_of(user).close(shown, or_empty(caption));
}

void SolverProgressTable::show_error(void* user, const char* message, const char* caption) {
  window_of(user).show_error(or_empty(message), or_empty(caption));
}
