#pragma once

#include <atomic>

#include "platform/prompt.h"
#include "solvers/common/solver_api.h"

namespace platform {
class ProgressBox;
}

// The progress host of the solver libraries in the main program: the box
// lives on the GUI thread; the computing thread only sets the bars and
// reads the cancel request, and blocks only while a question or message
// is shown. Register table() with each library once it is loaded.
class GuiProgressHost {
 public:
  explicit GuiProgressHost(platform::Prompt& prompt);
  ~GuiProgressHost();
  GuiProgressHost(const GuiProgressHost&) = delete;
  GuiProgressHost& operator=(const GuiProgressHost&) = delete;

  const SolverProgressHost& table() const { return table_; }
  // The box while shown (GUI thread).
  platform::ProgressBox* box() const { return box_.load(); }

  // The program's host, handed to every new view; null until set.
  static GuiProgressHost* instance() { return instance_; }
  static void set_instance(GuiProgressHost* host) { instance_ = host; }

 private:
  static int32_t open(void* user, const char* title, const char* memory_kb, const char* zones,
                      const char* bound_points, int32_t show_cancel, int32_t batch);
  static int32_t set_bar(void* user, int32_t bar, int32_t percent);
  static int32_t confirm_cancel(void* user, const char* question, const char* caption);
  static void close(void* user, const char* message, const char* caption);
  static void show_error(void* user, const char* message, const char* caption);

  platform::Prompt& prompt_;
  SolverProgressHost table_{};
  static inline GuiProgressHost* instance_ = nullptr;
  std::atomic<platform::ProgressBox*> box_{nullptr};
};
