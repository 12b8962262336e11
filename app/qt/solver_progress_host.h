#pragma once

#include "platform/qt/progress_box_window.h"
#include "solvers/client/solver_progress_table.h"

// The main program's progress host of the solver libraries: one for the
// program, its box a top-level window, handed to every new view.
class GuiProgressHost {
 public:
  explicit GuiProgressHost(platform::Prompt& prompt) : window_(prompt), table_(window_) {}

  // The table the solver libraries report through.
  const SolverProgressHost& table() const { return table_.table(); }
  // The box while shown (user-interface thread).
  platform::ProgressBox* box() const { return window_.box(); }
  // The program ends: the box goes, and the computation's next step takes
  // its cancel exit without waiting for this thread
  // (platform::ProgressBoxWindow::end).
  void end() { window_.end(); }

  // The program's host; null until set.
  static GuiProgressHost* instance() { return instance_; }
  static void set_instance(GuiProgressHost* host) { instance_ = host; }

 private:
  platform::ProgressBoxWindow window_;
  SolverProgressTable table_;
  static inline GuiProgressHost* instance_ = nullptr;
};
