/*
 * Offers the progress window as a table of plain functions for a caller that passes C strings and
 * integers. The table carries this, and the callbacks expect it back as user to find their host.
 * Those that need widgets or messages run on the user-interface thread and wait; set_bar() only
 * touches the box's atomics. box_ holds the current box or null.
 */
#include "platform/qt/solver_progress_window.h"

#include <QWidget>

#include "platform/qt/progress_box.h"
#include "platform/qt/qt_poster.h"

namespace platform {

namespace {

// The cast is unchecked: user must be the this stored in the table.
SolverProgressWindow& host_of(void* user) { return *static_cast<SolverProgressWindow*>(user); }
// Building a std::string from a null pointer is undefined, so null becomes an empty text.
const char* or_empty(const char* text) { return text ? text : ""; }

}  // namespace

// table_ is filled by position, so the functions must keep the order of its fields.
SolverProgressWindow::SolverProgressWindow(Prompt& prompt, QWidget* owner)
    : prompt_(prompt),
      owner_(owner),
      table_{this, &SolverProgressWindow::open, &SolverProgressWindow::set_bar,
             &SolverProgressWindow::confirm_cancel, &SolverProgressWindow::close,
             &SolverProgressWindow::show_error} {}

SolverProgressWindow::~SolverProgressWindow() { delete box_.exchange(nullptr); }

int32_t SolverProgressWindow::open(void* user, const char* title, const char* memory_kb, const char* zones,
                                   const char* bound_points, int32_t show_cancel, int32_t) {
  SolverProgressWindow& host = host_of(user);
  // The caller's texts are copied into QStrings before this returns, so they need to live only for
  // the call.
  run_on_ui_thread_and_wait([&] {
    delete host.box_.exchange(nullptr);
    auto* box = new ProgressBox(QString::fromUtf8(or_empty(title)), QString::fromUtf8(or_empty(memory_kb)),
                                QString::fromUtf8(or_empty(zones)), QString::fromUtf8(or_empty(bound_points)),
                                show_cancel != 0, host.owner_);
    box->show();
    host.box_.store(box);
  });
  return host.box_.load() ? 1 : 0;
}

int32_t SolverProgressWindow::set_bar(void* user, int32_t bar, int32_t percent) {
  ProgressBox* box = host_of(user).box_.load();
  // No box reads the same as no cancel.
  if (!box) return 0;
  box->set_bar(bar, percent);
  // Reading clears the request, so one press is reported by a single call.
  return box->take_cancel() ? 1 : 0;
}

int32_t SolverProgressWindow::confirm_cancel(void* user, const char* question, const char* caption) {
  SolverProgressWindow& host = host_of(user);
  bool yes = false;
  run_on_ui_thread_and_wait([&] {
    yes = host.prompt_.ask(or_empty(question), or_empty(caption), Buttons::YesNo, Icon::Exclamation) ==
          Answer::Yes;
  });
  return yes ? 1 : 0;
}

void SolverProgressWindow::close(void* user, const char* message, const char* caption) {
  SolverProgressWindow& host = host_of(user);
  run_on_ui_thread_and_wait([&] {
    // A null message closes the box silently; an empty one is still told.
    if (message) host.prompt_.tell(message, or_empty(caption), Icon::Information);
    delete host.box_.exchange(nullptr);
  });
}

void SolverProgressWindow::show_error(void* user, const char* message, const char* caption) {
  SolverProgressWindow& host = host_of(user);
  // Unlike in close(), a null message is still told, as an empty text.
  run_on_ui_thread_and_wait([&] { host.prompt_.tell(or_empty(message), or_empty(caption), Icon::Error); });
}

}  // namespace platform
