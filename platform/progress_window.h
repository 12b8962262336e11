#pragma once

#include <optional>
#include <string>

namespace platform {

// The box that shows a long computation's progress: a title, three texts
// of the computation's size, bars by id with a Cancel button, the question
// whether to stop and the message of its end. The computing (worker)
// thread calls it; an implementation makes its windows on the
// user-interface thread and blocks the worker only for a question or a
// message. Texts are UTF-8.
class ProgressWindow {
 public:
  // The texts the box shows while open.
  struct Texts {
    std::string title, memory_kb, zones, bound_points;
  };

  virtual ~ProgressWindow() = default;

  // Shows the box (in place of one still open). False: it could not be made.
  virtual bool open(const Texts& texts, bool show_cancel) = 0;
  // Sets bar `bar` to `percent`. True once after each press of Cancel.
  // Called very often: cheap when nothing is pending.
  virtual bool set_bar(int bar, int percent) = 0;
  // Asks `question` under `caption` (Yes/No); true for Yes.
  virtual bool confirm_cancel(const std::string& question, const std::string& caption) = 0;
  // Closes the box, after showing `message` under `caption` when given.
  virtual void close(const std::optional<std::string>& message, const std::string& caption) = 0;
  // Shows an error message under `caption`, with or without an open box.
  virtual void show_error(const std::string& message, const std::string& caption) = 0;
};

}  // namespace platform
