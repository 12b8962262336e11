#include "batch/qt/progress_host.h"

#include <QMetaObject>
#include <QThread>
#include <QWidget>
#include <string>

#include "batch/qt/progress_box.h"

template <class Call>
void ProgressHost::on_ui_thread(Call call) {
  if (QThread::currentThread() == owner_->thread())
    call();
  else
    QMetaObject::invokeMethod(owner_, call, Qt::BlockingQueuedConnection);
}

ProgressHost::ProgressHost(QWidget* owner, platform::Prompt& prompt)
    : owner_(owner),
      prompt_(prompt),
      table_{this, &ProgressHost::open, &ProgressHost::set_bar, &ProgressHost::confirm_cancel,
             &ProgressHost::close, &ProgressHost::show_error} {}

int32_t ProgressHost::open(void* user, const char* title, const char* memory_kb, const char* zones,
                           const char* bound_points, int32_t show_cancel, int32_t) {
  auto* self = static_cast<ProgressHost*>(user);
  self->on_ui_thread([&] {
    delete self->box_;
    self->box_ = new ProgressBox(QString::fromUtf8(title), QString::fromUtf8(memory_kb),
                                 QString::fromUtf8(zones), QString::fromUtf8(bound_points),
                                 show_cancel != 0, self->owner_);
    self->box_->show();
  });
  return 1;
}

int32_t ProgressHost::set_bar(void* user, int32_t bar, int32_t percent) {
  auto* self = static_cast<ProgressHost*>(user);
  if (!self->box_) return 0;
  self->box_->set_bar(bar, percent);
  return self->box_->take_cancel() ? 1 : 0;
}

int32_t ProgressHost::confirm_cancel(void* user, const char* question, const char* caption) {
  auto* self = static_cast<ProgressHost*>(user);
  int32_t yes = 0;
  self->on_ui_thread([&] {
    yes = self->prompt_.ask(question, caption, platform::Buttons::YesNo,
                            platform::Icon::Exclamation) == platform::Answer::Yes;
  });
  return yes;
}

void ProgressHost::close(void* user, const char* message, const char* caption) {
  auto* self = static_cast<ProgressHost*>(user);
  self->on_ui_thread([&] {
    if (message) self->prompt_.tell(message, caption ? caption : "", platform::Icon::Information);
    delete self->box_;
    self->box_ = nullptr;
  });
}

void ProgressHost::show_error(void* user, const char* message, const char* caption) {
  auto* self = static_cast<ProgressHost*>(user);
  self->on_ui_thread([&] {
    self->prompt_.tell(message ? message : "", caption ? caption : "", platform::Icon::Error);
  });
}
