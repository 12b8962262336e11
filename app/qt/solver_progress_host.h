#pragma once

#include "platform/qt/solver_progress_window.h"

// The main program's progress host of the solver libraries: one for the
// program, its box a top-level window, handed to every new view.
class GuiProgressHost : public platform::SolverProgressWindow {
 public:
  explicit GuiProgressHost(platform::Prompt& prompt) : SolverProgressWindow(prompt) {}

  // The program's host; null until set.
  static GuiProgressHost* instance() { return instance_; }
  static void set_instance(GuiProgressHost* host) { instance_ = host; }

 private:
  static inline GuiProgressHost* instance_ = nullptr;
};
