#pragma once

#include "platform/progress_window.h"
#include "solvers/common/solver_api.h"

// The solver libraries' progress host table bound to a progress window:
// register table() with each library once it is loaded. The window must
// outlive every computation that reports through the table.
class SolverProgressTable {
 public:
  explicit SolverProgressTable(platform::ProgressWindow& window);
  SolverProgressTable(const SolverProgressTable&) = delete;
  SolverProgressTable& operator=(const SolverProgressTable&) = delete;

  const SolverProgressHost& table() const { return table_; }

 private:
  static int32_t open(void* user, const char* title, const char* memory_kb, const char* zones,
                      const char* bound_points, int32_t show_cancel, int32_t batch);
  static int32_t set_bar(void* user, int32_t bar, int32_t percent);
  static int32_t confirm_cancel(void* user, const char* question, const char* caption);
  static void close(void* user, const char* message, const char* caption);
  static void show_error(void* user, const char* message, const char* caption);

  SolverProgressHost table_;
};
