#pragma once

#include <atomic>

#include "platform/prompt.h"
#include "solvers/common/solver_api.h"

class QWidget;

namespace platform {
class ProgressBox;
}

// The solvers' progress host of the window: the callbacks arrive on the
// computing (worker) thread; the box and the message boxes are made on the
// user-interface thread, and the worker waits for every answer. The box
// belongs to the window, so it stays above it.
class ProgressHost {
 public:
  // `owner`: the window the box belongs to; `prompt`: message boxes on the
  // user-interface thread.
  ProgressHost(QWidget* owner, platform::Prompt& prompt);
  ~ProgressHost();
  ProgressHost(const ProgressHost&) = delete;
  ProgressHost& operator=(const ProgressHost&) = delete;

  const SolverProgressHost* table() const { return &table_; }

 private:
  static int32_t open(void* user, const char* title, const char* memory_kb, const char* zones,
                      const char* bound_points, int32_t show_cancel, int32_t batch);
  static int32_t set_bar(void* user, int32_t bar, int32_t percent);
  static int32_t confirm_cancel(void* user, const char* question, const char* caption);
  static void close(void* user, const char* message, const char* caption);
  static void show_error(void* user, const char* message, const char* caption);

  QWidget* owner_;
  platform::Prompt& prompt_;
  std::atomic<platform::ProgressBox*> box_{nullptr};
  SolverProgressHost table_;
};
