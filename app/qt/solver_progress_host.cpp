/*
 * Fills a table of C-style callbacks through which a solver reports progress, and turns each call
 * into work on a progress box or a prompt. Opening, asking, closing and error reports run on the
 * user-interface thread while the caller waits; bar updates go straight to the box from the
 * calling thread. The shared box pointer is the link between them, null when no box is open.
 */
#include "app/qt/solver_progress_host.h"

#include "platform/qt/progress_box.h"
#include "platform/qt/qt_poster.h"

namespace {
// The table carries the host's address, set in the constructor, so a host must stay at one address
// while its table is in use.
GuiProgressHost& host_of(void* user) { return *static_cast<GuiProgressHost*>(user); }
}  // namespace

GuiProgressHost::GuiProgressHost(platform::Prompt& prompt) : prompt_(prompt) {
  table_.user = this;
  table_.open = &GuiProgressHost::open;
  table_.set_bar = &GuiProgressHost::set_bar;
  table_.confirm_cancel = &GuiProgressHost::confirm_cancel;
  table_.close = &GuiProgressHost::close;
  table_.show_error = &GuiProgressHost::show_error;
}

GuiProgressHost::~GuiProgressHost() { delete box_.exchange(nullptr); }

int32_t GuiProgressHost::open(void* user, const char* title, const char* memory_kb,
                              const char* zones, const char* bound_points, int32_t show_cancel,
                              int32_t) {
  GuiProgressHost& host = host_of(user);
  // Capturing locals by reference works only because the call waits for the lambda to finish.
  platform::run_on_ui_thread_and_wait([&] {
    // A box left from an earlier open is replaced, so at most one exists.
    delete host.box_.exchange(nullptr);
    auto* box = new platform::ProgressBox(QString::fromUtf8(title), QString::fromUtf8(memory_kb),
                                          QString::fromUtf8(zones),
                                          QString::fromUtf8(bound_points), show_cancel != 0);
    box->show();
    host.box_.store(box);
  });
  return host.box_.load() ? 1 : 0;
}

int32_t GuiProgressHost::set_bar(void* user, int32_t bar, int32_t percent) {
  // Loaded once, so the test and the uses see the same pointer. With no box the answer is 0, which
  // means no cancel.
  platform::ProgressBox* box = host_of(user).box_.load();
  if (!box) return 0;
  box->set_bar(bar, percent);
  return box->take_cancel() ? 1 : 0;
}

int32_t GuiProgressHost::confirm_cancel(void* user, const char* question, const char* caption) {
  GuiProgressHost& host = host_of(user);
  platform::Answer answer = platform::Answer::No;
  platform::run_on_ui_thread_and_wait([&] {
    answer = host.prompt_.ask(question, caption, platform::Buttons::YesNo,
                              platform::Icon::Exclamation);
  });
  return answer == platform::Answer::Yes ? 1 : 0;
}

void GuiProgressHost::close(void* user, const char* message, const char* caption) {
  GuiProgressHost& host = host_of(user);
  platform::run_on_ui_thread_and_wait([&] {
    // The message comes before the box is deleted, so the box stays up until it is answered; a
    // null message closes without one.
    if (message) host.prompt_.tell(message, caption ? caption : "", platform::Icon::Information);
    delete host.box_.exchange(nullptr);
  });
}

void GuiProgressHost::show_error(void* user, const char* message, const char* caption) {
  GuiProgressHost& host = host_of(user);
  platform::run_on_ui_thread_and_wait([&] {
    host.prompt_.tell(message ? message : "", caption ? caption : "", platform::Icon::Error);
  });
}
