#pragma once

#include <atomic>

#include "platform/progress_window.h"
#include "platform/prompt.h"

class QWidget;

namespace platform {

class ProgressBox;

// The progress window of a GUI program: the calls arrive on the computing
// (worker) thread; the box and the message boxes are made on the
// user-interface thread, and the worker waits only for a question or a
// message. The worker itself only sets the bars and reads the cancel
// request.
class ProgressBoxWindow final : public ProgressWindow {
 public:
  // `prompt`: message boxes on the user-interface thread; `owner`: the
  // window the box belongs to and stays above (none: a top-level box).
  explicit ProgressBoxWindow(Prompt& prompt, QWidget* owner = nullptr);
  ~ProgressBoxWindow() override;
  ProgressBoxWindow(const ProgressBoxWindow&) = delete;
  ProgressBoxWindow& operator=(const ProgressBoxWindow&) = delete;

  bool open(const Texts& texts, bool show_cancel) override;
  bool set_bar(int bar, int percent) override;
  bool confirm_cancel(const std::string& question, const std::string& caption) override;
  void close(const std::optional<std::string>& message, const std::string& caption) override;
  void show_error(const std::string& message, const std::string& caption) override;

  // The box while shown (user-interface thread).
  ProgressBox* box() const { return box_.load(); }

  // The program ends (user-interface thread, before its event loop ends):
  // the box hides at once, and no later call of the computation waits for
  // the user-interface thread. A bar reports a Cancel, the question is
  // answered Yes, messages are not shown and no box opens, so that a
  // computation still running takes its cancel exit at its next step. The
  // hidden box goes with the window.
  void end();

 private:
  Prompt& prompt_;
  QWidget* owner_;
  std::atomic<ProgressBox*> box_{nullptr};
  std::atomic<bool> ended_{false};
};

}  // namespace platform
