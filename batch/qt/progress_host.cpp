/*
 * Implements the solver's callback table with a progress box and message boxes. Callbacks that
 * create, delete or show something run on the user-interface thread while the caller waits;
 * set_bar() alone works directly, through the box's atomics. The box pointer is shared by both
 * threads and is null while no box is open.
 */
#include "batch/qt/progress_host.h"

#include <QWidget>

#include "platform/qt/progress_box.h"
#include "platform/qt/qt_poster.h"

namespace {

// The `user` pointer is the `this` stored as the first entry of table_, which is why the host must
// not be copied or moved.
ProgressHost& host_of(void* user) { return *static_cast<ProgressHost*>(user); }
const char* or_empty(const char* text) { return text ? text : ""; }

}  // namespace

ProgressHost::ProgressHost(QWidget* owner, platform::Prompt& prompt)
    : owner_(owner),
      prompt_(prompt),
      table_{this, &ProgressHost::open, &ProgressHost::set_bar, &ProgressHost::confirm_cancel,
             &ProgressHost::close, &ProgressHost::show_error} {}

ProgressHost::~ProgressHost() { delete box_.exchange(nullptr); }

int32_t ProgressHost::open(void* user, const char* title, const char* memory_kb, const char* zones,
                           const char* bound_points, int32_t show_cancel, int32_t) {
  ProgressHost& host = host_of(user);
  platform::run_on_ui_thread_and_wait([&] {
    // A box left from an earlier open() is deleted first, so there is at most one.
    delete host.box_.exchange(nullptr);
    auto* box = new platform::ProgressBox(QString::fromUtf8(title), QString::fromUtf8(memory_kb),
                                          QString::fromUtf8(zones), QString::fromUtf8(bound_points),
                                          show_cancel != 0, host.owner_);
    box->show();
    host.box_.store(box);
  });
  return 1;
}

int32_t ProgressHost::set_bar(void* user, int32_t bar, int32_t percent) {
  // The pointer stays valid during this call as long as the solver makes its callbacks from one
  // thread, since open() and close() replace the box only while that thread waits.
  platform::ProgressBox* box = host_of(user).box_.load();
  if (!box) return 0;
  box->set_bar(bar, percent);
  // take_cancel() clears the request, so one press is reported once.
  return box->take_cancel() ? 1 : 0;
}

int32_t ProgressHost::confirm_cancel(void* user, const char* question, const char* caption) {
  ProgressHost& host = host_of(user);
  bool yes = false;
  platform::run_on_ui_thread_and_wait([&] {
    yes = host.prompt_.ask(question, caption, platform::Buttons::YesNo,
                           platform::Icon::Exclamation) == platform::Answer::Yes;
  });
  return yes ? 1 : 0;
}

void ProgressHost::close(void* user, const char* message, const char* caption) {
  ProgressHost& host = host_of(user);
  platform::run_on_ui_thread_and_wait([&] {
    // The message comes before the deletion, so the box stays up until the user has answered; a
    // null message closes it silently.
    if (message) host.prompt_.tell(message, or_empty(caption), platform::Icon::Information);
    delete host.box_.exchange(nullptr);
  });
}

void ProgressHost::show_error(void* user, const char* message, const char* caption) {
  ProgressHost& host = host_of(user);
  platform::run_on_ui_thread_and_wait(
      [&] { host.prompt_.tell(or_empty(message), or_empty(caption), platform::Icon::Error); });
}
