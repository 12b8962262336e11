#pragma once

#include <atomic>

#include "platform/prompt.h"
#include "solvers/common/solver_api.h"

class QWidget;

namespace platform {

class ProgressBox;

// The solver libraries' progress host in a GUI program: the callbacks
// arrive on the computing (worker) thread; the box and the message boxes
// are made on the user-interface thread, and the worker waits only for a
// question or a message. The worker itself only sets the bars and reads the
// cancel request. Register table() with each library once it is loaded.
class SolverProgressWindow {
 public:
  // `prompt`: message boxes on the user-interface thread; `owner`: the
  // window the box belongs to and stays above (none: a top-level box).
  explicit SolverProgressWindow(Prompt& prompt, QWidget* owner = nullptr);
  ~SolverProgressWindow();
  SolverProgressWindow(const SolverProgressWindow&) = delete;
  SolverProgressWindow& operator=(const SolverProgressWindow&) = delete;

  const SolverProgressHost& table() const { return table_; }
  // The box while shown (user-interface thread).
  ProgressBox* box() const { return box_.load(); }

 private:
  static int32_t open(void* user, const char* title, const char* memory_kb, const char* zones,
                      const char* bound_points, int32_t show_cancel, int32_t batch);
  static int32_t set_bar(void* user, int32_t bar, int32_t percent);
  static int32_t confirm_cancel(void* user, const char* question, const char* caption);
  static void close(void* user, const char* message, const char* caption);
  static void show_error(void* user, const char* message, const char* caption);

  Prompt& prompt_;
  QWidget* owner_;
  std::atomic<ProgressBox*> box_{nullptr};
  SolverProgressHost table_;
};

}  // namespace platform
