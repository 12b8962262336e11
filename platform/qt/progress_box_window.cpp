/*
 * Carries a computation's progress calls to a ProgressBox. Calls that create widgets or ask
 * something run on the user-interface thread and wait, while set_bar() goes straight to the box's
 * atomics. box_ holds the current box or null, and each call from the computation checks ended_
 * first.
 */
#include "platform/qt/progress_box_window.h"

#include <QWidget>

#include "platform/qt/progress_box.h"
#include "platform/qt/qt_poster.h"

namespace platform {

ProgressBoxWindow::ProgressBoxWindow(Prompt& prompt, QWidget* owner) : prompt_(prompt), owner_(owner) {}

ProgressBoxWindow::~ProgressBoxWindow() { delete box_.exchange(nullptr); }

bool ProgressBoxWindow::open(const Texts& texts, bool show_cancel) {
  if (ended_.load()) return false;
  run_on_ui_thread_and_wait([&] {
    // Opening again replaces the earlier box; box_ is already null when the delete runs.
    delete box_.exchange(nullptr);
    auto* box = new ProgressBox(QString::fromStdString(texts.title), QString::fromStdString(texts.memory_kb),
                                QString::fromStdString(texts.zones), QString::fromStdString(texts.bound_points),
                                show_cancel, owner_);
    box->show();
    box_.store(box);
  });
  return box_.load() != nullptr;
}

bool ProgressBoxWindow::set_bar(int bar, int percent) {
  if (ended_.load()) return true;
  ProgressBox* box = box_.load();
  // Without a box there is nobody to cancel, so the computation goes on.
  if (!box) return false;
  box->set_bar(bar, percent);
  return box->take_cancel();
}

bool ProgressBoxWindow::confirm_cancel(const std::string& question, const std::string& caption) {
  if (ended_.load()) return true;
  bool yes = false;
  // Capturing locals by reference works because this returns only after the lambda has run.
  run_on_ui_thread_and_wait(
      [&] { yes = prompt_.ask(question, caption, Buttons::YesNo, Icon::Exclamation) == Answer::Yes; });
  return yes;
}

void ProgressBoxWindow::close(const std::optional<std::string>& message, const std::string& caption) {
  if (ended_.load()) return;
  run_on_ui_thread_and_wait([&] {
    // Every bar shows where the computation left it before the box goes.
    if (ProgressBox* box = box_.load()) box->show_bars();
    if (message) prompt_.tell(*message, caption, Icon::Information);
    // The box stays until tell() has returned.
    delete box_.exchange(nullptr);
  });
}

void ProgressBoxWindow::show_error(const std::string& message, const std::string& caption) {
  if (ended_.load()) return;
  run_on_ui_thread_and_wait([&] { prompt_.tell(message, caption, Icon::Error); });
}

void ProgressBoxWindow::end() {
  ended_.store(true);
  // Hidden, not deleted: set_bar() on the worker may still hold the pointer it loaded.
  if (ProgressBox* box = box_.load()) box->hide();
}

}  // namespace platform
